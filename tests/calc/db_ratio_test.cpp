// SPDX-License-Identifier: GPL-3.0-or-later
// dB to power and voltage ratio, against fake controls.
#include <gtest/gtest.h>

#include "calc/levels/db_ratio.h"
#include "core/fault.h"
#include "support/fakes.h"
#include "support/window.h"

namespace peg {
namespace {

using test::FakeCaption;
using test::FakeEntry;

struct DbRatioFixture : ::testing::Test {
    test::SeparatorScope comma{","};
    test::FakeWindow window;
    test::WriteLog& log = window.log;
    FakeEntry& Edit22 = window.Edit("Edit22");
    FakeCaption &Label125 = window.Label("Label125"), &Label126 = window.Label("Label126");
    DbRatioPage page = test::DbRatio(window);

    test::WriteLog Run(const std::string& db)
    {
        Edit22.SetText(db);
        log.clear();
        Edit22Change(page);
        return log;
    }
};

struct DbRatioCase {
    const char* db;
    const char* power;
    const char* voltage;
};

class DbRatioCases : public DbRatioFixture, public ::testing::WithParamInterface<DbRatioCase> {};

TEST_P(DbRatioCases, WritesPowerThenVoltage)
{
    const auto& c = GetParam();
    EXPECT_EQ(Run(c.db), (test::WriteLog{std::string("Label125 ") + c.power, std::string("Label126 ") + c.voltage}))
        << c.db << " dB";
}

// 10^(x/10) and 10^(x/20) by hand, on a German system: the fixed form from
// 0.01 to 100000, two significant digits beyond.
const DbRatioCase kDbRatioCases[] = {
    {"", "1,00", "1,00"},
    {"0", "1,00", "1,00"},
    {"-", "1,00", "1,00"},
    {"3", "2,00", "1,41"},
    {"-3", "0,50", "0,71"},
    {"10", "10,00", "3,16"},
    // The upper bound of the fixed form is exact and its own.
    {"50", "100000,00", "316,23"},
    {"50,1", "1,0E+005", "319,89"},
    // 10^-2 is stored just above the 64-bit 0.01, so it stays fixed.
    {"-20", "0,01", "0,10"},
    {"-20,1", "9,8E-003", "0,10"},
    {"-40", "1,0E-004", "0,01"},
    {"-40,1", "9,8E-005", "9,9E-003"},
    {"100", "1,0E+010", "100000,00"},
    {"100,1", "1,0E+010", "1,0E+005"},
    {"120", "1,0E+012", "1,0E+006"},
    {"-120", "1,0E-012", "1,0E-006"},
    {"120,01", "xxx", "xxx"},
    {"-120,01", "xxx", "xxx"},
    // Far outside the page's range but inside the carrier's.
    {"1E38", "xxx", "xxx"},
    {"-1E38", "xxx", "xxx"},
};

INSTANTIATE_TEST_SUITE_P(Figures, DbRatioCases, ::testing::ValuesIn(kDbRatioCases));

TEST_F(DbRatioFixture, PatternsFollowTheLocaleSeparator)
{
    test::SeparatorScope dot{"."};
    EXPECT_EQ(Run("3"), (test::WriteLog{"Label125 2.00", "Label126 1.41"}));
    EXPECT_EQ(Run("50.1"), (test::WriteLog{"Label125 1.0E+005", "Label126 319.89"}));
}

TEST_F(DbRatioFixture, FaultsWriteNothing)
{
    struct Row {
        const char* db;
        FaultKind kind;
    } rows[] = {{"abc", FaultKind::Conversion},  {" ", FaultKind::Conversion},  {"- 5", FaultKind::Conversion},
                {"1,5.", FaultKind::Conversion}, {"1E39", FaultKind::Overflow}, {"-1E39", FaultKind::Overflow}};
    for (const Row& row : rows) {
        Label125.SetText("old");
        Label126.SetText("old");
        EXPECT_EQ(test::FaultOf([&] { Run(row.db); }), row.kind) << "'" << row.db << "'";
        EXPECT_TRUE(log.empty()) << "'" << row.db << "'";
        EXPECT_EQ(Label125.Text(), "old");
        EXPECT_EQ(Label126.Text(), "old");
    }
}

}  // namespace
}  // namespace peg
