// SPDX-License-Identifier: GPL-3.0-or-later
// Voltage to dBµV, power and dBm, against fake controls.
#include <gtest/gtest.h>

#include "calc/levels/voltage.h"
#include "core/fault.h"
#include "support/fakes.h"
#include "support/window.h"

namespace peg {
namespace {

using test::FakeCaption;
using test::FakeChoice;
using test::FakeEntry;

// Drives the voltage page through fake controls and checks the exact sequence of label writes, or
// the fault that cuts the sequence short. Run fills the entries and the radio group, empties the
// log and calls Edit18Change, so the log afterwards holds what that one call wrote. The table
// cases compare the whole log, the fault tests the part written before the throw. The log lives in
// the fake window and is shared by reference, so it can still be read when Run ends in an
// exception.
struct VoltageFixture : ::testing::Test {
    test::SeparatorScope comma{","};
    test::FakeWindow window;
    test::WriteLog& log = window.log;
    FakeEntry &Edit18 = window.Edit("Edit18"), &Edit19 = window.Edit("Edit19");
    FakeCaption& Label106 = window.Label("Label106");
    FakeChoice& RadioGroup2 = window.Pick("RadioGroup2");
    VoltagePage page = test::Voltage(window);

    VoltageFixture()
    {
        Edit19.SetText("50");
        log.clear();
    }

    test::WriteLog Run(const std::string& u, int kind, const std::string& r)
    {
        Edit18.SetText(u);
        Edit19.SetText(r);
        RadioGroup2.index = kind;
        log.clear();
        Edit18Change(page);
        return log;
    }
};

// One row of inputs and the writes expected for it, each as the label's name, a blank and the
// text. The divisor k follows from the rows: 1 V on 50 Ω gives 2.5 mW for kind 0 (k = 8) and 20 mW
// for kind 2 (k = 1), and 2 V on 2 Ω gives 1 W for kind 1 (k = 2).
struct VoltageCase {
    const char* u;
    int kind;
    const char* r;
    test::WriteLog writes;
};

class VoltageCases : public VoltageFixture, public ::testing::WithParamInterface<VoltageCase> {};

TEST_P(VoltageCases, WritesInOrder)
{
    const auto& c = GetParam();
    // Comparing the logs as a whole also fails on an extra, missing or reordered write, not just
    // on a wrong text.
    EXPECT_EQ(Run(c.u, c.kind, c.r), c.writes);
}

// Levels worked by hand: 20·log10(U/1µV); P = U²/(R·k); 10·log10(P/1mW).
INSTANTIATE_TEST_SUITE_P(
    Figures, VoltageCases,
    ::testing::Values(
        VoltageCase{"1", 0, "50", {"Label104 120.00", "Label108 3.98", "Label107 mW", "Label106 2.5"}},
        VoltageCase{"1", 2, "50", {"Label104 120.00", "Label108 13.01", "Label107 mW", "Label106 20.0"}},
        VoltageCase{"10", 0, "50", {"Label104 140.00", "Label108 23.98", "Label107 mW", "Label106 250.0"}},
        VoltageCase{"1000", 2, "50", {"Label104 180.00", "Label108 73.01", "Label107 kW", "Label106 20.000"}},
        VoltageCase{"-1", 0, "50", {"Label104 120.00", "Label108 3.98", "Label107 mW", "Label106 2.5"}},
        VoltageCase{"2", 1, "2", {"Label104 126.02", "Label108 30.00", "Label107 W", "Label106 1.000"}},
        VoltageCase{"", 0, "50", {"Label104 xxx", "Label108 xxx", "Label107 pW", "Label106 0.0"}},
        VoltageCase{"-", 0, "50", {"Label104 xxx", "Label108 xxx", "Label107 pW", "Label106 0.0"}},
        VoltageCase{"1", 0, "", {"Label104 120.00", "Label106 xxx", "Label108 xxx"}},
        VoltageCase{"0", 0, "-50", {"Label104 xxx", "Label108 xxx", "Label107 pW", "Label106 0.0"}},
        // The stored decades lie just below 1 mW and 1 µW: the lower row.
        VoltageCase{"1", 2, "1000", {"Label104 120.00", "Label108 -0.00", "Label107 µW", "Label106 1000.0"}},
        VoltageCase{"0,001", 2, "1", {"Label104 60.00", "Label108 -30.00", "Label107 nW", "Label106 1000.0"}},
        VoltageCase{"0,000001", 0, "50", {"Label104 -0.00", "Label108 -116.02", "Label107 pW", "Label106 0.0"}},
        VoltageCase{"0,0000001", 0, "50", {"Label104 -20.00", "Label108 -136.02", "Label107 pW", "Label106 0.0"}},
        // P = 1000 W exactly is "kW", P = 1 W exactly is "W".
        VoltageCase{"1000", 2, "1000", {"Label104 180.00", "Label108 60.00", "Label107 kW", "Label106 1.000"}}));

// The level needs only the voltage, so 20·log10(1.5 V/1 µV) = 123.52 is written before the
// negative power faults. With 0 V the same resistance gives no fault, see the table above.
TEST_F(VoltageFixture, NegativeResistanceFaultsAfterTheLevel)
{
    Label106.SetText("old");
    log.clear();
    Edit18.SetText("1,5");
    Edit19.SetText("-50");
    // Drops whatever was logged during the setup, so that only the page's own writes are compared.
    log.clear();
    EXPECT_EQ(test::FaultOf([&] { Edit18Change(page); }), FaultKind::InvalidOperation);
    EXPECT_EQ(log, test::WriteLog{"Label104 123.52"});
}

// A bad voltage faults before any write, a bad resistance only after Label104. In the last row
// both entries are accepted and the level 20·log10(1E26) = 520 is written, but the power, 1E40 W,
// is too large, as 1E39 already is for an entry.
TEST_F(VoltageFixture, FaultsAtTheirSteps)
{
    struct Row {
        const char* u;
        const char* r;
        FaultKind kind;
        test::WriteLog written;
    } rows[] = {
        {"abc", "50", FaultKind::Conversion, {}},
        {"1E39", "50", FaultKind::Overflow, {}},
        {"1", "-", FaultKind::Conversion, {"Label104 120.00"}},
        {"1", "1E39", FaultKind::Overflow, {"Label104 120.00"}},
        {"1E20", "1", FaultKind::Overflow, {"Label104 520.00"}},
    };
    for (const Row& row : rows) {
        log.clear();
        EXPECT_EQ(test::FaultOf([&] { Run(row.u, 2, row.r); }), row.kind) << row.u << " on " << row.r;
        // Run has thrown and returned nothing, so the partial writes are read from the shared log.
        EXPECT_EQ(log, row.written) << row.u << " on " << row.r;
    }
}

}  // namespace
}  // namespace peg
