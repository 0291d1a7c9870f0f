// SPDX-License-Identifier: GPL-3.0-or-later
// The field-strength page's four recalculations, against fake controls.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "calc/field/field.h"
#include "core/fault.h"
#include "support/fakes.h"
#include "support/window.h"

namespace peg {
namespace {

using test::FakeEntry;
using test::WriteLog;

// The four groups, by their input unit.
enum class Group { VoltsPerMetre, AmperesPerMetre, DbVolts, DbMilliamperes };

const char* Name(Group group)
{
    switch (group) {
    case Group::VoltsPerMetre:
        return "V/m";
    case Group::AmperesPerMetre:
        return "A/m";
    case Group::DbVolts:
        return "dBV/m";
    case Group::DbMilliamperes:
        return "dBmA/m";
    }
    return "?";
}

struct FieldFixture : ::testing::Test {
    test::SeparatorScope comma{","};
    test::FakeWindow window;
    test::WriteLog& log = window.log;
    FakeEntry &Edit5 = window.Edit("Edit5"), &Edit6 = window.Edit("Edit6"), &Edit7 = window.Edit("Edit7"),
              &Edit8 = window.Edit("Edit8");
    FieldPage page = test::Field(window);

    // Puts the text into the group's entry (the fakes are not wired, so this
    // runs nothing), then runs the group's recalculation on a clean log.
    void Run(Group group, const std::string& text)
    {
        switch (group) {
        case Group::VoltsPerMetre:
            return Run(Edit5, text, Edit5Change);
        case Group::AmperesPerMetre:
            return Run(Edit6, text, Edit6Change);
        case Group::DbVolts:
            return Run(Edit7, text, Edit7Change);
        case Group::DbMilliamperes:
            return Run(Edit8, text, Edit8Change);
        }
    }

    void Run(FakeEntry& entry, const std::string& text, void (*recalc)(const FieldPage&))
    {
        entry.SetText(text);
        log.clear();
        recalc(page);
    }
};

// ---------------------------------------------------------------------------
// Entries to the ordered writes.

struct FieldCase {
    Group group;
    const char* text;
    WriteLog writes;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << Name(c.group) << " '" << c.text << "'"; }

class FieldCases : public FieldFixture, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldCases, WritesInOrder)
{
    const FieldCase& c = GetParam();
    Run(c.group, c.text);
    EXPECT_EQ(log, c.writes);
}

// H = E/377, 20·log10 E, 20·log10(1000 H), by hand:
// 1 V/m: 2.65 mA/m, 0 dBV/m, 20·log10 2.6525 = 8.47 dBmA/m;
// 1000 V/m: 2.65 A/m, 60 dBV/m, 68.47 dBmA/m; 377 V/m: 1 A/m, 51.53, 60;
// 0,5 V/m: 1.33 mA/m, -6.02 dBV/m, 2.45 dBmA/m.
INSTANTIATE_TEST_SUITE_P(
    VoltsPerMetre, FieldCases,
    ::testing::Values(
        FieldCase{Group::VoltsPerMetre, "1", {"Label35 mA/m", "Label32 2.7", "Label31 0.0", "Label33 8.5"}},
        FieldCase{Group::VoltsPerMetre, "1000", {"Label35  A/m", "Label32 2.7", "Label31 60.0", "Label33 68.5"}},
        FieldCase{Group::VoltsPerMetre, "", {"Label35 mA/m", "Label32 0.0", "Label31 xxx", "Label33 xxx"}},
        FieldCase{Group::VoltsPerMetre, "0", {"Label35 mA/m", "Label32 0.0", "Label31 xxx", "Label33 xxx"}},
        // 377 times the stored 1/377 rounds to exactly 1 in the carrier: the upper unit.
        FieldCase{Group::VoltsPerMetre, "377", {"Label35  A/m", "Label32 1.0", "Label31 51.5", "Label33 60.0"}},
        // H = 2.7E-41 is below the carrier and stored as 0; E itself still has a level.
        FieldCase{Group::VoltsPerMetre, "1E-38", {"Label35 mA/m", "Label32 0.0", "Label31 -760.0", "Label33 xxx"}},
        FieldCase{Group::VoltsPerMetre, "0,5", {"Label35 mA/m", "Label32 1.3", "Label31 -6.0", "Label33 2.5"}}));

// E = 377 H, 20·log10 E, 20·log10(1000 H):
// 1 A/m: 377 V/m, 51.53 dBV/m, 60 dBmA/m;
// 4,5E35 A/m: 1.6965E38 V/m, just inside the carrier, 764.59 and 773.06 dB.
INSTANTIATE_TEST_SUITE_P(
    AmperesPerMetre, FieldCases,
    ::testing::Values(
        FieldCase{Group::AmperesPerMetre, "1", {"Label41  V/m", "Label38 377.0", "Label39 51.5", "Label37 60.0"}},
        FieldCase{Group::AmperesPerMetre, "", {"Label41 mV/m", "Label38 0.0", "Label39 xxx", "Label37 xxx"}},
        // The stored 0.001 lies just below 0.001: 1000 H is just below 1, its level just below 0.
        FieldCase{Group::AmperesPerMetre, "0,001", {"Label41 mV/m", "Label38 377.0", "Label39 -8.5", "Label37 -0.0"}},
        FieldCase{Group::AmperesPerMetre,
                  "4,5E35",
                  {"Label41  V/m", "Label38  1.7E+0038", "Label39 764.6", "Label37 773.1"}}));

// E = 10^(D/20), dBmA/m = D - 51.53 + 60, H = E/377:
// 0 dBV/m: 1 V/m, 8.47 dBmA/m, 2.65 mA/m; 20 dBV/m: 10 V/m, 28.47, 26.53 mA/m;
// 180 dBV/m: 1E9 V/m, 188.47, 2652519.89 A/m; -60 dBV/m: 1 mV/m, -51.53, 0.00265 mA/m.
INSTANTIATE_TEST_SUITE_P(
    DbVolts, FieldCases,
    ::testing::Values(
        FieldCase{Group::DbVolts, "0", {"Label46  V/m", "Label43 1.0", "Label45 8.5", "Label47 mA/m", "Label44 2.7"}},
        FieldCase{Group::DbVolts, "-", {"Label46  V/m", "Label43 1.0", "Label45 8.5", "Label47 mA/m", "Label44 2.7"}},
        FieldCase{Group::DbVolts, "", {"Label46  V/m", "Label43 1.0", "Label45 8.5", "Label47 mA/m", "Label44 2.7"}},
        FieldCase{
            Group::DbVolts, "20", {"Label46  V/m", "Label43 10.0", "Label45 28.5", "Label47 mA/m", "Label44 26.5"}},
        FieldCase{Group::DbVolts,
                  "180",
                  {"Label46  V/m", "Label43 1000000000.0", "Label45 188.5", "Label47  A/m", "Label44 2652519.9"}},
        FieldCase{
            Group::DbVolts, "-60", {"Label46 mV/m", "Label43 1.0", "Label45 -51.5", "Label47 mA/m", "Label44 0.0"}},
        // Outside -60 ... 180 no field strength is formed: all three results
        // "xxx", both unit headers back to their plain captions.
        FieldCase{Group::DbVolts, "180,1", {"Label43 xxx", "Label45 xxx", "Label44 xxx", "Label46 V/m", "Label47 A/m"}},
        FieldCase{
            Group::DbVolts, "-60,1", {"Label43 xxx", "Label45 xxx", "Label44 xxx", "Label46 V/m", "Label47 A/m"}}));

// H = 10^(D/20) mA/m, dBV/m = 51.53 + D - 60, E = 377 H:
// 40 dBmA/m: 100 mA/m, 31.53 dBV/m, 37.7 V/m; 60 dBmA/m: 1 A/m, 51.53, 377 V/m;
// 180 dBmA/m: 1E6 A/m, 171.53, 3.77E8 V/m; -60 dBmA/m: 1 µA/m, -68.47, 0.377 mV/m;
// 0 dBmA/m: 1 mA/m, -8.47, 377 mV/m.
INSTANTIATE_TEST_SUITE_P(
    DbMilliamperes, FieldCases,
    ::testing::Values(FieldCase{Group::DbMilliamperes,
                                "40",
                                {"Label52 mA/m", "Label49 100.0", "Label51 31.5", "Label53  V/m", "Label50 37.7"}},
                      // 10^3 · 0.001 stores as exactly 1: the upper unit.
                      FieldCase{Group::DbMilliamperes,
                                "60",
                                {"Label52  A/m", "Label49 1.0", "Label51 51.5", "Label53  V/m", "Label50 377.0"}},
                      FieldCase{Group::DbMilliamperes,
                                "180",
                                {"Label52  A/m", "Label49 1000000.0", "Label51 171.5", "Label53  V/m",
                                 "Label50 377000000.0"}},
                      FieldCase{Group::DbMilliamperes,
                                "-60",
                                {"Label52 mA/m", "Label49 0.0", "Label51 -68.5", "Label53 mV/m", "Label50 0.4"}},
                      FieldCase{Group::DbMilliamperes,
                                "-",
                                {"Label52 mA/m", "Label49 1.0", "Label51 -8.5", "Label53 mV/m", "Label50 377.0"}},
                      FieldCase{Group::DbMilliamperes,
                                "180,1",
                                {"Label49 xxx", "Label51 xxx", "Label50 xxx", "Label52 A/m", "Label53 V/m"}},
                      FieldCase{Group::DbMilliamperes,
                                "-60,1",
                                {"Label49 xxx", "Label51 xxx", "Label50 xxx", "Label52 A/m", "Label53 V/m"}}));

// ---------------------------------------------------------------------------
// Faults: the run ends at the faulting step; the results written before stay.

struct FaultCase {
    Group group;
    const char* text;
    std::optional<FaultKind> kind;
    WriteLog written;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << Name(c.group) << " '" << c.text << "'"; }

class FieldFaults : public FieldFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FieldFaults, EndTheRunAtTheirStep)
{
    const FaultCase& c = GetParam();
    EXPECT_EQ(test::FaultOf([&] { Run(c.group, c.text); }), c.kind);
    EXPECT_EQ(log, c.written);
}

INSTANTIATE_TEST_SUITE_P(
    LinearGroups, FieldFaults,
    ::testing::Values(
        // A lone minus is no field strength here.
        FaultCase{Group::VoltsPerMetre, "-", FaultKind::Conversion, {}},
        FaultCase{Group::VoltsPerMetre, "abc", FaultKind::Conversion, {}},
        FaultCase{Group::VoltsPerMetre, "1E39", FaultKind::Overflow, {}},
        // H = -5/377 is shown in mA/m, then the logarithm of -5 faults.
        FaultCase{Group::VoltsPerMetre, "-5", FaultKind::InvalidOperation, {"Label35 mA/m", "Label32 -13.3"}},
        // H is stored as 0, yet E itself is negative.
        FaultCase{Group::VoltsPerMetre, "-1E-38", FaultKind::InvalidOperation, {"Label35 mA/m", "Label32 0.0"}},
        FaultCase{Group::AmperesPerMetre, "-", FaultKind::Conversion, {}},
        FaultCase{Group::AmperesPerMetre, "1 000", FaultKind::Conversion, {}},
        FaultCase{Group::AmperesPerMetre, "-1", FaultKind::InvalidOperation, {"Label41 mV/m", "Label38 -377000.0"}},
        // 377 H beyond 2^127 (1.7014E38) does not fit the carrier.
        FaultCase{Group::AmperesPerMetre, "1E37", FaultKind::Overflow, {}},
        FaultCase{Group::AmperesPerMetre, "4,52E35", FaultKind::Overflow, {}},
        FaultCase{Group::AmperesPerMetre, "-1E37", FaultKind::Overflow, {}}));

INSTANTIATE_TEST_SUITE_P(LevelGroups, FieldFaults,
                         ::testing::Values(FaultCase{Group::DbVolts, "abc", FaultKind::Conversion, {}},
                                           FaultCase{Group::DbVolts, "- 5", FaultKind::Conversion, {}},
                                           FaultCase{Group::DbVolts, "1E39", FaultKind::Overflow, {}},
                                           FaultCase{Group::DbMilliamperes, "x", FaultKind::Conversion, {}},
                                           FaultCase{Group::DbMilliamperes, "-1E39", FaultKind::Overflow, {}},
                                           // Far outside the range, yet no fault: nothing is formed.
                                           FaultCase{Group::DbMilliamperes,
                                                     "1E38",
                                                     std::nullopt,
                                                     {"Label49 xxx", "Label51 xxx", "Label50 xxx", "Label52 A/m",
                                                      "Label53 V/m"}}));

TEST_F(FieldFixture, LoneMinusInALinearFieldIsNamedInTheMessage)
{
    Edit5.SetText("-");
    try {
        Edit5Change(page);
        FAIL() << "no fault";
    } catch (const CalcFault& fault) {
        EXPECT_STREQ(fault.what(), "'-' ist kein gültiger Fließkommawert");
    }
}

}  // namespace
}  // namespace peg
