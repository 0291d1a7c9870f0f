// SPDX-License-Identifier: GPL-3.0-or-later
// Clipboard texts: a copied result reads back in an entry, and a page as
// plain lines.
#include <string>

#include <gtest/gtest.h>

#include "core/copy_text.h"
#include "core/entry.h"
#include "core/text.h"
#include "real_text.h"

namespace peg {
namespace {

struct CopyCase {
    const char* whole;
    const char* part;
    const char* separator;
    const char* copied;
};

std::ostream& operator<<(std::ostream& os, const CopyCase& c)
{
    return os << '"' << c.part << "\" of \"" << c.whole << "\" -> \"" << c.copied << '"';
}

class Copy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(Copy, GivesTheEntryForm)
{
    const auto& c = GetParam();
    EXPECT_EQ(CopyText(c.whole, c.part, c.separator), c.copied);
}

INSTANTIATE_TEST_SUITE_P(
    Results, Copy,
    ::testing::Values(
        // Fixed texts take the locale's separator.
        CopyCase{"13.01", "13.01", ",", "13,01"}, CopyCase{"-0.00", "-0.00", ",", "-0,00"},
        CopyCase{"0.66", "0.66", ",", "0,66"}, CopyCase{"38103946875.456", "38103946875.456", ",", "38103946875,456"},
        // The scientific form of a fixed text loses its leading blank.
        CopyCase{" 1.5E+0037", " 1.5E+0037", ",", "1,5E+0037"}, CopyCase{"-2.0E+0036", "-2.0E+0036", ",", "-2,0E+0036"},
        // A piece of a fixed text, as selected with the mouse.
        CopyCase{"16.53", "6.5", ",", "6,5"}, CopyCase{"16.53", ".", ",", ","}, CopyCase{"16.53", "16", ",", "16"},
        // A separator of two bytes in UTF-8 (Arabic decimal separator).
        CopyCase{"2.5", "2.5", "\xd9\xab",
                 "2\xd9\xab"
                 "5"},
        // Where the locale writes a point nothing changes.
        CopyCase{"13.01", "13.01", ".", "13.01"}, CopyCase{" 1.5E+0037", " 1.5E+0037", ".", "1.5E+0037"},
        // Texts already in the entry form, or no number at all, stay.
        CopyCase{"1000,00", "1000,00", ",", "1000,00"}, CopyCase{"1,3E+006", "1,3E+006", ",", "1,3E+006"},
        CopyCase{"   100,5", "   100,5", ",", "100,5"}, CopyCase{"xxx", "xxx", ",", "xxx"},
        CopyCase{"< 0.1 nV", "< 0.1 nV", ",", "< 0.1 nV"},
        CopyCase{"> 1 Megawatt", "> 1 Megawatt", ",", "> 1 Megawatt"}, CopyCase{"", "", ",", ""}));

// Every fixed text, copied, reads back in an entry of a German system as
// the value the text stands for.
TEST(Copy, FixedTextsReadBackAsTheSameValue)
{
    const Real values[] = {0,          13.0071L,           -0.001L,    1e-30L,  2.5e-3L, 9.96L,
                           1234.5678L, 15241578750197.76L, -9.975e35L, 1.5e37L, -2e36L,  1.69e38L};
    for (const Real x : values) {
        for (int decimals = 1; decimals <= 3; ++decimals) {
            const std::string text = FixedText(x, 3, decimals);
            const std::string copied = CopyText(text, text, ",");
            const std::optional<Real> shown = ConvertText(text, ".");
            const std::optional<Real> read = ConvertText(copied, ",");
            ASSERT_TRUE(shown) << text;
            ASSERT_TRUE(read) << copied;
            EXPECT_EQ(*read, *shown) << text << " copied as " << copied;
        }
    }
}

TEST(PageText, WritesTitleGroupsAndRows)
{
    const std::vector<TextRow> rows = {
        {"", "Berechnung mit", "Leistung", ""},
        {"", "Eingang", "1", "W"},
        {"", "Ausgang", "", "W"},
        {"TX (Leistung)", "Frequenz", "144", "MHz"},
        {"TX (Leistung)", "Leistung", "100", "Watt"},
        {"Kabel (Dämpfung)", "Kabeltyp", "", ""},
        {"Antenne (Gewinn)", "Gewinn", "", "dBi"},
        {"Pegel --> ERP", "ERP", "xxx", "W"},
        {"Pegel --> ERP", "", "12,5", ""},
    };
    EXPECT_EQ(PageText("EIRP/ERP", rows), "EIRP/ERP\n"
                                          "\n"
                                          "Berechnung mit: Leistung\n"
                                          "Eingang: 1 W\n"
                                          "\n"
                                          "TX (Leistung)\n"
                                          "Frequenz: 144 MHz\n"
                                          "Leistung: 100 Watt\n"
                                          "\n"
                                          "Pegel --> ERP\n"
                                          "ERP: xxx W\n"
                                          "12,5\n");
}

TEST(PageText, AGroupNamedAsThePageHasNoHeading)
{
    EXPECT_EQ(PageText("U --> dBµV, W, dBm", {{"U --> dBµV, W, dBm", "U", "1", "V"}}),
              "U --> dBµV, W, dBm\n\nU: 1 V\n");
}

TEST(PageText, AnEmptyPageIsItsTitle) { EXPECT_EQ(PageText("SWR", {{"Erläuterungen", "s", "", ""}}), "SWR\n"); }

}  // namespace
}  // namespace peg
