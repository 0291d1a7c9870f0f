// SPDX-License-Identifier: GPL-3.0-or-later
// dBm to power and to voltage across 50 ohm, against fake controls.
#include <gtest/gtest.h>

#include "calc/levels/dbm.h"
#include "core/fault.h"
#include "support/fakes.h"
#include "support/window.h"

namespace peg {
namespace {

using test::FakeCaption;
using test::FakeEntry;

struct DbmFixture : ::testing::Test {
    test::SeparatorScope comma{","};
    test::FakeWindow window;
    test::WriteLog& log = window.log;
    FakeEntry& Edit23 = window.Edit("Edit23");
    FakeCaption &Label131 = window.Label("Label131"), &Label132 = window.Label("Label132");
    DbmPage page = test::Dbm(window);

    test::WriteLog Run(const std::string& dbm)
    {
        Edit23.SetText(dbm);
        log.clear();
        Edit23Change(page);
        return log;
    }
};

struct DbmCase {
    const char* dbm;
    const char* powerUnit;
    const char* voltageUnit;
    const char* power;
    const char* voltage;
};

class DbmCases : public DbmFixture, public ::testing::WithParamInterface<DbmCase> {};

// Units first (power, voltage), then the numbers in the same order.
TEST_P(DbmCases, WritesUnitsThenNumbers)
{
    const auto& c = GetParam();
    const test::WriteLog expected{std::string("Label132 ") + c.powerUnit, std::string("Label133 ") + c.voltageUnit,
                                  std::string("Label130 ") + c.power, std::string("Label131 ") + c.voltage};
    EXPECT_EQ(Run(c.dbm), expected) << c.dbm << " dBm";
}

// P = 10^(x/10) mW, U = √(50 Ω · P), worked by hand.
const DbmCase kDbmCases[] = {
    // 0 dBm and -30 dBm are stored just below 1 mW and 1 µW: the lower row.
    {"", "µW", "mV", "1000.0", "223.6"},
    {"0", "µW", "mV", "1000.0", "223.6"},
    {"-", "µW", "mV", "1000.0", "223.6"},
    {"-30", "nW", "mV", "1000.0", "7.1"},
    // -60 dBm is stored just above 1 nW.
    {"-60", "nW", "µV", "1.0", "223.6"},
    // 1 W and 1 kW are stored exactly and belong to their own rows.
    {"30", "W", "V", "1.000", "7.071"},
    {"60", "kW", "V", "1.0", "223.607"},
    {"90", "kW", "kV", "1000.0", "7.071"},
    {"80", "kW", "kV", "100.0", "2.236"},
    {"70", "kW", "V", "10.0", "707.107"},
    {"50", "W", "V", "100.000", "70.711"},
    {"20", "mW", "V", "100.0", "2.236"},
    {"13", "mW", "mV", "20.0", "998.8"},
    {"-10", "µW", "mV", "100.0", "70.7"},
    {"-47", "nW", "µV", "20.0", "998.8"},
    {"-90", "pW", "µV", "1.0", "7.1"},
    {"-100", "pW", "µV", "0.1", "2.2"},
    // Both ends of the range are computed; beyond them the limit crossed.
    {"-130", "pW", "µV", "0.0", "0.1"},
    {"90,01", "> 1 Megawatt", "kV", "xxx", "xxx"},
    {"-130,01", "<< 1 Picowatt", "nV", "xxx", "xxx"},
    {"1E38", "> 1 Megawatt", "kV", "xxx", "xxx"},
    {"-1E38", "<< 1 Picowatt", "nV", "xxx", "xxx"},
};

INSTANTIATE_TEST_SUITE_P(Figures, DbmCases, ::testing::ValuesIn(kDbmCases));

TEST_F(DbmFixture, UnitsReturnAfterALimit)
{
    Run("100");
    EXPECT_EQ(Label132.Text(), "> 1 Megawatt");
    EXPECT_EQ(Run("30"), (test::WriteLog{"Label132 W", "Label133 V", "Label130 1.000", "Label131 7.071"}));
}

TEST_F(DbmFixture, FaultsWriteNothing)
{
    struct Row {
        const char* dbm;
        FaultKind kind;
    } rows[] = {{"abc", FaultKind::Conversion}, {" ", FaultKind::Conversion},  {"+", FaultKind::Conversion},
                {"1.5", FaultKind::Conversion}, {"1E39", FaultKind::Overflow}, {"-1E39", FaultKind::Overflow}};
    Run("30");
    for (const Row& row : rows) {
        EXPECT_EQ(test::FaultOf([&] { Run(row.dbm); }), row.kind) << "'" << row.dbm << "'";
        EXPECT_TRUE(log.empty()) << "'" << row.dbm << "'";
        EXPECT_EQ(Label132.Text(), "W");
        EXPECT_EQ(Label131.Text(), "7.071");
    }
}

}  // namespace
}  // namespace peg
