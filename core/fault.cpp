// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault.h"

namespace peg {

// Only the arithmetic kinds come here; Conversion() makes the fault that
// names the text.
CalcFault CalcFault::Arithmetic(FaultKind kind)
{
    switch (kind) {
    case FaultKind::DivisionByZero:
        return {kind, "Fließkommadivision durch Null"};
    case FaultKind::InvalidOperation:
        return {kind, "Fehler bei Fließkommaoperation"};
    default:
        return {FaultKind::Overflow, "Überlauf bei Fließkommaoperation"};
    }
}

namespace {

// Characters are counted and cut as UTF-8 code points: a cut never falls
// before a continuation byte.
bool StartsCharacter(const std::string& text, std::size_t i)
{
    return i == 0 || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
}

// The byte offset of character k, or the text's size when it has fewer.
std::size_t OffsetOf(const std::string& text, std::size_t k)
{
    for (std::size_t i = 0, seen = 0; i < text.size(); ++i)
        if (StartsCharacter(text, i) && seen++ == k)
            return i;
    return text.size();
}

}  // namespace

std::string QuotedText(const std::string& text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        characters += StartsCharacter(text, i);
    if (characters <= kQuotedWhole)
        return text;
    // Appended piece by piece: GCC 12 at -O3 sees a false overlap in a + b + c.
    std::string quoted = text.substr(0, OffsetOf(text, kQuotedHead));
    quoted.append("…");
    quoted.append(text, OffsetOf(text, characters - kQuotedTail));
    return quoted;
}

CalcFault CalcFault::Conversion(const std::string& text)
{
    std::string message = "'";
    message.append(QuotedText(text));
    message.append(kConversionTail);
    return {FaultKind::Conversion, message};
}

std::string FaultBoxText(const std::string& message)
{
    // Compared as bytes: a UTF-8 lead or continuation byte sorts after '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

}  // namespace peg
