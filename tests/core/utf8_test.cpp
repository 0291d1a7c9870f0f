// SPDX-License-Identifier: GPL-3.0-or-later
// Strict UTF-8 and its length in UTF-16 units, byte by byte.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "core/utf8.h"

namespace peg {
namespace {

struct Utf8Case {
    std::string_view bytes;
    std::optional<std::size_t> units;  // nothing: not UTF-8
};

TEST(Utf8, CountsUtf16UnitsOrRefuses)
{
    using namespace std::string_view_literals;
    const Utf8Case cases[] = {
        {""sv, 0},
        {"12,5"sv, 4},
        {"dB\xC2\xB5V"sv, 4},                  // µ: two bytes, one unit
        {"\xE2\x82\xAC"sv, 1},                 // €: three bytes, one unit
        {"\xF0\x9F\x93\xA1"sv, 2},             // U+1F4E1: four bytes, a surrogate pair
        {"\xF4\x8F\xBF\xBF"sv, 2},             // U+10FFFF, the last code point
        {"a\0b"sv, 3},                         // NUL is a character like any other here
        {"\x80"sv, std::nullopt},              // continuation byte without a lead
        {"\xC0\xAF"sv, std::nullopt},          // overlong '/'
        {"\xE0\x80\xAF"sv, std::nullopt},      // overlong in three bytes
        {"\xED\xA0\x80"sv, std::nullopt},      // encoded surrogate U+D800
        {"\xF4\x90\x80\x80"sv, std::nullopt},  // U+110000, beyond Unicode
        {"\xC2"sv, std::nullopt},              // lead byte at the end
        {"\xE2\x82"sv, std::nullopt},          // sequence cut short
        {"\xC2\x41"sv, std::nullopt},          // ASCII where a continuation belongs
        {"\xFF"sv, std::nullopt},
    };
    for (const Utf8Case& c : cases)
        EXPECT_EQ(Utf16Length(c.bytes), c.units) << testing::PrintToString(std::string(c.bytes));
}

}  // namespace
}  // namespace peg
