// SPDX-License-Identifier: GPL-3.0-or-later
// The coaxial cable table: every attenuation as written in the cable data
// sheets, the rise with frequency, and the texts both pages show and list.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/cable/cable_table.h"
#include "core/entry.h"
#include "core/number.h"

namespace peg {
namespace {

// The data sheet figures, typed afresh: name, velocity factor, pF/m, and the
// loss in dB per 100 m from 1.8 MHz to 2340 MHz.
struct SheetRow {
    const char* name;
    const char* velocityFactor;
    const char* capacitance;
    const char* loss;
};

const SheetRow kSheet[] = {
    {"RG 174", "0.66", "100", "5.4 7.6 10.7 12 12.3 13.9 15.1 16.1 17.4 20 34 60 110 175"},
    {"RG 58", "0.66", "100", "2 2.7 3.8 4.6 6.2 6.4 6.9 7.4 8 11 17.8 33.2 64.5 100"},
    {"RG 213", "0.66", "100", "0.8 1.1 1.5 1.8 2.2 2.5 2.7 2.9 3.1 4.4 7.9 14.8 27.5 47"},
    {"H 100", "0.84", "79", "0.5 0.7 1 1.2 1.4 1.6 1.7 1.9 2 2.8 4.9 8.8 16 24"},
    {"H 155", "0.79", "100", "1.2 1.7 2.4 2.9 3.4 3.9 4.2 4.5 4.9 6.5 11.2 19.8 34.9 53"},
    {"H 2000", "0.83", "80", "0.5 0.7 1 1.2 1.4 1.6 1.7 1.9 2 2.7 4.8 8.5 15.7 21.8"},
    {"ECOFLEX 10", "0.86", "77", "0.5 0.7 1.1 1.2 1.5 1.7 1.8 2 2.1 2.8 4.8 8.9 16.5 23.1"},
    {"AIRCELL 7", "0.83", "74", "0.9 1.3 1.9 2.2 2.6 3 3.2 3.4 3.7 4.8 7.9 14.1 26.1 38"},
    {"AIRCOM +", "0.85", "84", "0.4 0.5 0.8 0.9 1.2 1.4 1.5 1.6 1.7 2.3 4.5 8.2 14.5 21"},
};
const char* const kColumns[] = {"1.8", "3.5", "7",  "10",  "14",  "18",   "21",
                                "24",  "28",  "50", "144", "432", "1296", "2340"};

// A decimal figure as the number carrier holds it.
Real Stored(const std::string& decimal)
{
    const std::optional<Real> value = ConvertText(decimal, ".");
    EXPECT_TRUE(value.has_value()) << decimal;
    return Store(value.value_or(0));
}

std::vector<std::string> Figures(const char* row)
{
    std::istringstream in(row);
    std::vector<std::string> figures;
    for (std::string figure; in >> figure;)
        figures.push_back(figure);
    return figures;
}

TEST(CableTable, EveryLossIsTheStoredDecimal)
{
    for (int row = 0; row < 9; ++row) {
        const std::vector<std::string> figures = Figures(kSheet[row].loss);
        ASSERT_EQ(figures.size(), 14u) << kSheet[row].name;
        for (int column = 0; column < 14; ++column)
            EXPECT_EQ(CableTable::Loss(row, column), Stored(figures[column]))
                << kSheet[row].name << " at " << kColumns[column] << " MHz";
    }
}

TEST(CableTable, SpotValues)
{
    EXPECT_EQ(CableTable::Loss(1, 10), Stored("17.8"));  // "RG 58" at 144 MHz
    EXPECT_EQ(CableTable::Loss(8, 13), 21);              // "AIRCOM +" at 2340 MHz
    EXPECT_EQ(CableTable::Loss(0, 0), Stored("5.4"));    // "RG 174" at 1.8 MHz
    // 17.8 has no exact binary form; the carrier keeps 40 bits of it.
    EXPECT_NE(CableTable::Loss(1, 10), 17.8L);
}

TEST(CableTable, ListTextsAndShownTexts)
{
    ASSERT_EQ(CableTable::kCables.size(), std::size(kSheet));
    for (int row = 0; row < 9; ++row) {
        EXPECT_STREQ(CableTable::kCables[row].name, kSheet[row].name);
        EXPECT_STREQ(CableTable::VelocityFactor(row), kSheet[row].velocityFactor) << kSheet[row].name;
        EXPECT_STREQ(CableTable::Capacitance(row), kSheet[row].capacitance) << kSheet[row].name;
    }
    ASSERT_EQ(CableTable::kFrequencies.size(), std::size(kColumns));
    for (int column = 0; column < 14; ++column)
        EXPECT_STREQ(CableTable::kFrequencies[column], kColumns[column]);
}

TEST(CableTable, LossRisesStrictlyWithFrequency)
{
    for (int row = 0; row < 9; ++row)
        for (int column = 1; column < 14; ++column)
            EXPECT_GT(CableTable::Loss(row, column), CableTable::Loss(row, column - 1))
                << kSheet[row].name << " at " << kColumns[column] << " MHz";
}

// "H 100" and "H 2000" are the same on the short-wave bands and part from 50 MHz on.
TEST(CableTable, H100AndH2000)
{
    for (int column = 0; column < 14; ++column) {
        if (column <= 8)
            EXPECT_EQ(CableTable::Loss(3, column), CableTable::Loss(5, column)) << kColumns[column];
        else
            EXPECT_NE(CableTable::Loss(3, column), CableTable::Loss(5, column)) << kColumns[column];
    }
}

TEST(CableTable, SharedTexts)
{
    EXPECT_STREQ(CableTable::VelocityFactor(5), "0.83");  // "H 2000"
    EXPECT_STREQ(CableTable::VelocityFactor(7), "0.83");  // "AIRCELL 7"
    for (int row = 0; row < 3; ++row) {
        EXPECT_STREQ(CableTable::VelocityFactor(row), "0.66");
        EXPECT_STREQ(CableTable::Capacitance(row), "100");
    }
}

}  // namespace
}  // namespace peg
