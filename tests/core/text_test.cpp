// SPDX-License-Identifier: GPL-3.0-or-later
// Result texts: FixedText and the two format patterns.
#include <string>

#include <gtest/gtest.h>

#include "core/key_filter.h"
#include "core/separator.h"
#include "core/text.h"
#include "real_text.h"

namespace peg {
namespace {

struct FixedCase {
    Real x;
    int width;
    int decimals;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const FixedCase& c) { return os << BitsText(c.x) << " -> " << c.text; }

class Fixed : public ::testing::TestWithParam<FixedCase> {};

TEST_P(Fixed, Formats)
{
    const auto& c = GetParam();
    EXPECT_EQ(FixedText(c.x, c.width, c.decimals), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Rounding, Fixed,
    ::testing::Values(FixedCase{0.125L, 3, 2, "0.13"}, FixedCase{-0.125L, 3, 2, "-0.13"},
                      FixedCase{9.96L, 3, 1, "10.0"}, FixedCase{-0.001L, 3, 2, "-0.00"}, FixedCase{0, 3, 2, "0.00"},
                      FixedCase{1234.5678L, 3, 2, "1234.57"}, FixedCase{0.05L, 3, 1, "0.1"},
                      FixedCase{999.9996L, 3, 3, "1000.000"}, FixedCase{2.5L, 3, 1, "2.5"},
                      FixedCase{1e-20L, 2, 2, "0.00"}, FixedCase{1000000000, 3, 1, "1000000000.0"},
                      FixedCase{-1e-6L, 3, 1, "-0.0"},
                      // Below 10 the expansion has 17 decimals: 0.125 - 1e-20 reads as 0.125 and rounds up.
                      FixedCase{0.12499999999999999999L, 3, 2, "0.13"},
                      // From 10 on it has 18 significant digits.
                      FixedCase{123456789012345678901.0L, 3, 1, "123456789012345679000.0"},
                      // An exact tie at the 19th digit goes to the even 18th.
                      FixedCase{9223372036854775805.0L, 3, 1, "9223372036854775800.0"},
                      FixedCase{9223372036854775815.0L, 3, 1, "9223372036854775820.0"},
                      FixedCase{12.344999999999999999L, 3, 2, "12.35"}));

INSTANTIATE_TEST_SUITE_P(Padding, Fixed,
                         ::testing::Values(FixedCase{5, 8, 1, "     5.0"}, FixedCase{-5, 5, 1, " -5.0"},
                                           FixedCase{0, 3, 1, "0.0"}));

INSTANTIATE_TEST_SUITE_P(Scientific, Fixed,
                         ::testing::Values(FixedCase{1.5e37L, 3, 1, " 1.5E+0037"},
                                           FixedCase{-2e36L, 3, 1, "-2.0E+0036"},
                                           FixedCase{9.96e37L, 2, 2, " 1.0E+0038"},
                                           FixedCase{1.7e38L, 3, 3, " 1.7E+0038"},
                                           FixedCase{1.23456e40L, 12, 1, " 1.235E+0040"}));

TEST(FormatPatterns, FixedTwoDecimalsUseTheLocaleSeparator)
{
    SetDecimalSeparator(",");
    EXPECT_EQ(FormatFixed2(1000), "1000,00");
    EXPECT_EQ(FormatFixed2(0.5L), "0,50");
    EXPECT_EQ(FormatFixed2(0.125L), "0,13");
    EXPECT_EQ(FormatFixed2(0.375L), "0,38");
    EXPECT_EQ(FormatFixed2(0), "0,00");
    EXPECT_EQ(FormatFixed2(0.01L), "0,01");
    EXPECT_EQ(FormatFixed2(100000), "100000,00");
    SetDecimalSeparator(".");
    EXPECT_EQ(FormatFixed2(1.41421356L), "1.41");
}

TEST(FormatPatterns, ScientificTwoDigitsUseTheLocaleSeparator)
{
    SetDecimalSeparator(",");
    EXPECT_EQ(FormatScientific2(0), "0,0E+000");
    EXPECT_EQ(FormatScientific2(1e6L), "1,0E+006");
    EXPECT_EQ(FormatScientific2(1.25e6L), "1,3E+006");
    EXPECT_EQ(FormatScientific2(0.000123L), "1,2E-004");
    EXPECT_EQ(FormatScientific2(9.96e5L), "1,0E+006");
    EXPECT_EQ(FormatScientific2(1e-12L), "1,0E-012");
    EXPECT_EQ(FormatScientific2(2e1000L), "2,0E+1000");
    SetDecimalSeparator(".");
    EXPECT_EQ(FormatScientific2(0.0098L), "9.8E-003");
}

TEST(DecimalKeyFilter, TurnsTheDecimalPointKeyIntoTheSeparator)
{
    EXPECT_EQ(DecimalKeyFilter(".", ","), ",");
    EXPECT_EQ(DecimalKeyFilter(".", "."), ".");
    EXPECT_EQ(DecimalKeyFilter(",", "."), ",");
    EXPECT_EQ(DecimalKeyFilter("5", ","), "5");
    EXPECT_EQ(DecimalKeyFilter("ä", ","), "ä");
}

}  // namespace
}  // namespace peg
