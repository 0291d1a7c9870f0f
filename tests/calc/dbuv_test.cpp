// SPDX-License-Identifier: GPL-3.0-or-later
// dBµV to voltage and S-meter, against fake controls.
#include <gtest/gtest.h>

#include "calc/levels/dbuv.h"
#include "core/fault.h"
#include "support/fakes.h"
#include "support/window.h"

namespace peg {
namespace {

using test::FakeBar;
using test::FakeCaption;
using test::FakeChoice;
using test::FakeEntry;

constexpr int kHf = 0;
constexpr int kVhf = 1;

struct DbuvFixture : ::testing::Test {
    test::SeparatorScope comma{","};
    test::FakeWindow window;
    test::WriteLog& log = window.log;
    FakeEntry& Edit24 = window.Edit("Edit24");
    FakeCaption &Label136 = window.Label("Label136"), &Label137 = window.Label("Label137");
    FakeChoice& RadioGroup4 = window.Pick("RadioGroup4");
    FakeBar &Shape1 = window.Shape("Shape1"), &Shape2 = window.Shape("Shape2");
    DbuvPage page = test::Dbuv(window);

    test::WriteLog Run(const std::string& dbuv, int range)
    {
        Edit24.SetText(dbuv);
        RadioGroup4.index = range;
        log.clear();
        Edit24Change(page);
        return log;
    }
};

struct DbuvCase {
    const char* dbuv;
    int range;
    const char* unit;
    const char* voltage;
    int green;
    int red;
    const char* over;
};

class DbuvCases : public DbuvFixture, public ::testing::WithParamInterface<DbuvCase> {};

// Unit, number, then the meter: green bar, red bar, "over".
TEST_P(DbuvCases, WritesVoltageThenMeter)
{
    const auto& c = GetParam();
    const test::WriteLog expected{std::string("Label137 ") + c.unit, std::string("Label136 ") + c.voltage,
                                  "Shape1 " + std::to_string(c.green), "Shape2 " + std::to_string(c.red),
                                  std::string("Label150 ") + c.over};
    EXPECT_EQ(Run(c.dbuv, c.range), expected) << c.dbuv << " dBµV, range " << c.range;
}

// U = 10^(x/20) µV by hand. Meter: S0 at s = -20, S9 at 34, S9 + 60 dB at 94,
// s = x on HF and x + 20 on VHF; n = s + 0.5 cut toward zero; green (n + 20)·5
// up to S9, red (n - 34)·3 above.
const DbuvCase kDbuvCases[] = {
    {"", kHf, "µV", "1.00", 100, 0, ""},
    {"0", kHf, "µV", "1.00", 100, 0, ""},
    {"-", kHf, "µV", "1.00", 100, 0, ""},
    {"", kVhf, "µV", "1.00", 200, 0, ""},
    // S9 on either calibration, and 50 µV on VHF is S9 + 20 dB.
    {"34", kHf, "µV", "50.12", 270, 0, ""},
    {"34", kVhf, "µV", "50.12", 270, 60, ""},
    {"14", kVhf, "µV", "5.01", 270, 0, ""},
    {"34,4", kHf, "µV", "52.48", 270, 0, ""},
    {"34,6", kHf, "µV", "53.70", 270, 3, ""},
    {"33,6", kHf, "µV", "47.86", 270, 0, ""},
    // S0 and below.
    {"-20", kHf, "nV", "100.00", 5, 0, ""},
    {"-20,01", kHf, "nV", "99.88", 0, 0, ""},
    // Truncation, not rounding: -13.5 gives -13, -3.2 gives -3, -0.1 gives 0.
    {"-14", kHf, "nV", "199.53", 35, 0, ""},
    {"-3,7", kHf, "nV", "653.13", 85, 0, ""},
    {"-0,6", kHf, "nV", "933.25", 100, 0, ""},
    {"10", kHf, "µV", "3.16", 150, 0, ""},
    // S9 + 60 dB is the end of the scale; beyond it "over".
    {"94", kHf, "mV", "50.1", 270, 180, ""},
    {"94,01", kHf, "mV", "50.2", 270, 180, "over"},
    {"74", kVhf, "mV", "5.0", 270, 180, ""},
    {"74,01", kVhf, "mV", "5.0", 270, 180, "over"},
    // Decades of the voltage: each exact bound belongs to its own row.
    {"60", kHf, "mV", "1.0", 270, 78, ""},
    {"120", kHf, "V", "1.0", 270, 180, "over"},
    {"180", kHf, "V", "1000.0", 270, 180, "over"},
    {"180", kVhf, "V", "1000.0", 270, 180, "over"},
    {"-60", kHf, "nV", "1.00", 0, 0, ""},
    {"-80", kHf, "nV", "0.10", 0, 0, ""},
    // Beyond the range: no voltage, but the meter still follows x itself.
    {"180,01", kHf, "> 1 kV", "xxx", 270, 180, "over"},
    {"180,01", kVhf, "> 1 kV", "xxx", 270, 180, "over"},
    {"-80,01", kHf, "< 0.1 nV", "xxx", 0, 0, ""},
    {"-80,01", kVhf, "< 0.1 nV", "xxx", 0, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Figures, DbuvCases, ::testing::ValuesIn(kDbuvCases));

TEST_F(DbuvFixture, CalibrationMovesOnlyTheMeter)
{
    Run("34", kHf);
    EXPECT_EQ(Shape2.width, 0);
    Run("34", kVhf);
    EXPECT_EQ(Label136.Text(), "50.12");
    EXPECT_EQ(Label137.Text(), "µV");
    EXPECT_EQ(Shape1.width, 270);
    EXPECT_EQ(Shape2.width, 60);
}

TEST_F(DbuvFixture, FaultsLeaveVoltageAndMeter)
{
    struct Row {
        const char* dbuv;
        FaultKind kind;
    } rows[] = {{"abc", FaultKind::Conversion},
                {" ", FaultKind::Conversion},
                {"E5", FaultKind::Conversion},
                {"1E39", FaultKind::Overflow},
                {"-1E39", FaultKind::Overflow}};
    Run("60", kHf);
    for (const Row& row : rows) {
        for (int range : {kHf, kVhf}) {
            EXPECT_EQ(test::FaultOf([&] { Run(row.dbuv, range); }), row.kind) << "'" << row.dbuv << "'";
            EXPECT_TRUE(log.empty()) << "'" << row.dbuv << "'";
            EXPECT_EQ(Label137.Text(), "mV");
            EXPECT_EQ(Shape2.width, 78);
        }
    }
}

}  // namespace
}  // namespace peg
