// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the JSON that pegulator-calc writes and the JSON strings of
// pegulator-replay's output: just enough of the format for these tests,
// strict about what it reads.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace peg::test {

// Parses a JSON text by recursive descent into a tree that owns its strings. The two static entry
// points each run a short-lived reader over the caller's text. Value picks a branch by the first
// character after blanks and calls itself for array elements and object members, while
// StringLiteral serves both member names and string values. The private methods share one cursor,
// which moves forward except for a one-character step back when a container goes on. Bad input
// ends in std::runtime_error.
struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    std::string text;  // a string's value, a number's or literal's spelling
    std::vector<Json> items;
    std::map<std::string, Json> members;

    // The reference points into this value's map, so it must not outlive the tree. In a chained
    // lookup, the first missing name or non-object throws.
    const Json& operator[](const std::string& name) const
    {
        const auto found = members.find(name);
        if (kind != Kind::Object || found == members.end())
            throw std::runtime_error("no member " + name);
        return found->second;
    }
    bool Has(const std::string& name) const { return members.count(name) > 0; }
};

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // One value, with nothing but blanks after it.
    static Json Parse(std::string_view text)
    {
        JsonReader reader(text);
        Json value = reader.Value();
        reader.Blanks();
        if (reader.at_ != text.size())
            reader.Fail("text after the value");
        return value;
    }

    // A string literal at the start of `text`; `used` is how much it took.
    static std::string String(std::string_view text, std::size_t& used)
    {
        JsonReader reader(text);
        std::string value = reader.StringLiteral();
        // Counts source bytes with both quotes, not decoded characters: "a\n" written with the
        // escape takes 5 and yields 2. What follows the closing quote is not looked at.
        used = reader.at_;
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const
    {
        // The position is a byte offset; after a failed Expect it is one past the offending
        // character, since Next has already consumed it.
        throw std::runtime_error("JSON: " + what + " at " + std::to_string(at_) + " in " + std::string(text_));
    }

    void Blanks()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\t'))
            ++at_;
    }

    char Next()
    {
        if (at_ >= text_.size())
            Fail("unexpected end");
        return text_[at_++];
    }

    void Expect(char c)
    {
        if (Next() != c)
            Fail(std::string("expected ") + c);
    }

    Json Value()
    {
        Blanks();
        Json value;
        // Reached for empty or blank input and for a text that ends after a colon or comma; it
        // also guards the read below.
        if (at_ >= text_.size())
            Fail("no value");
        const char c = text_[at_];
        if (c == '{') {
            value.kind = Json::Kind::Object;
            ++at_;
            Blanks();
            if (text_[at_] == '}') {
                ++at_;
                return value;
            }
            // A comma leads back to StringLiteral, so a trailing comma before the brace fails.
            for (;;) {
                Blanks();
                std::string name = StringLiteral();
                Blanks();
                Expect(':');
                // With a repeated name the last value wins.
                value.members[name] = Value();
                Blanks();
                if (Next() == '}')
                    return value;
                // Puts the character back so that Expect reads it again and reports the missing
                // comma.
                --at_;
                Expect(',');
            }
        }
        if (c == '[') {
            value.kind = Json::Kind::Array;
            ++at_;
            Blanks();
            if (text_[at_] == ']') {
                ++at_;
                return value;
            }
            for (;;) {
                value.items.push_back(Value());
                Blanks();
                if (Next() == ']')
                    return value;
                --at_;
                Expect(',');
            }
        }
        if (c == '"') {
            value.kind = Json::Kind::String;
            value.text = StringLiteral();
            return value;
        }
        const std::size_t start = at_;
        // Takes the longest run of characters that numbers and literals use, stopping at a comma,
        // bracket or blank.
        while (at_ < text_.size() && std::string_view("+-0123456789.eEtruefalsn").find(text_[at_]) != std::string::npos)
            ++at_;
        value.text = text_.substr(start, at_ - start);
        // The text is empty if the first character fits no value; the Number test must exclude
        // that, as an empty text has no wrong character either.
        if (value.text == "true" || value.text == "false")
            value.kind = Json::Kind::Bool;
        else if (value.text == "null")
            value.kind = Json::Kind::Null;
        else if (!value.text.empty() && value.text.find_first_not_of("+-0123456789.eE") == std::string::npos)
            value.kind = Json::Kind::Number;
        else
            Fail("not a value");
        return value;
    }

    unsigned Hex4()
    {
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Next();
            // Setting bit 0x20 turns A-F into a-f and leaves the digits as they are.
            const auto digit = std::string_view("0123456789abcdef").find(static_cast<char>(c | 0x20));
            if (digit == std::string_view::npos)
                Fail("bad \\u escape");
            value = value * 16 + static_cast<unsigned>(digit);
        }
        return value;
    }

    // Appends one code point as one to four bytes: 0xE9 becomes C3 A9.
    static void AppendUtf8(std::string& out, char32_t c)
    {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    std::string StringLiteral()
    {
        Expect('"');
        std::string value;
        for (;;) {
            const char c = Next();
            if (c == '"')
                return value;
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // and fail here.
            if (static_cast<unsigned char>(c) < 0x20)
                Fail("raw control character");
            if (c != '\\') {
                value += c;
                continue;
            }
            const char e = Next();
            // Parallel tables: the letter at index k stands for the character at index k, so both
            // must keep the same order.
            const std::string_view plain = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
            if (const auto k = plain.find(e); k != std::string_view::npos) {
                value += meant[k];
            } else if (e == 'u') {
                char32_t unit = Hex4();
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    Expect('\\');
                    Expect('u');
                    // Joins a surrogate pair: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (Hex4() - 0xDC00);
                }
                AppendUtf8(value, unit);
            } else {
                Fail("unknown escape");
            }
        }
    }

    // A view, so the caller's text must outlive the reader.
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace peg::test
