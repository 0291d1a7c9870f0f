// SPDX-License-Identifier: GPL-3.0-or-later
// The SWR page's six recalculations, against fake controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/swr/swr.h"
#include "core/fault.h"
#include "support/fakes.h"
#include "support/window.h"

namespace peg {
namespace {

using test::FakeEntry;
using test::WriteLog;

// The six recalculations of the page, by the group they serve.
enum class Group { Voltages, Resistances, RToS, SToR, SToLoads, AToS };

// Feeds the printed form of a case and the failure messages of the table tests, so a label here
// has to tell one group from another.
const char* Name(Group group)
{
    // No default branch: a compiler that checks enum switches can then point out an enumerator
    // added to Group without a name here.
    switch (group) {
    case Group::Voltages:
        return "U";
    case Group::Resistances:
        return "R";
    case Group::RToS:
        return "r";
    case Group::SToR:
        return "s";
    case Group::SToLoads:
        // Two groups start from s. The suffix keeps a failing case with a load entry apart from
        // the plain "s" of SToR.
        return "s-ZL";
    case Group::AToS:
        return "a";
    }
    // Reached only with a value that is no enumerator. It also gives the function a result on each
    // path.
    return "?";
}

// GoogleTest builds a new fixture for each test and each parameterised case, so entries, labels
// and handlers start afresh there. Within one test they carry over, which matters to the tests
// that loop over rows. The member order counts: the log, the entries and the page are all taken
// from the window and must follow it.
struct SwrFixture : ::testing::Test {
    // The inputs are written with a decimal comma ("0,5"), while the expected labels carry a point
    // ("3.00"). As the first member, the scope is set up before the window and the page and ends
    // after them.
    test::SeparatorScope comma{","};
    test::FakeWindow window;
    // A reference, not a copy: clearing it empties the window's own log, and writes made during a
    // recalculation show up here at once.
    test::WriteLog& log = window.log;
    // These are references to the window's own controls. Looking one up again by its name, as the
    // row tests do with window.Edit(row.entry), reaches the same entry.
    FakeEntry &Edit9 = window.Edit("Edit9"), &Edit10 = window.Edit("Edit10"), &Edit11 = window.Edit("Edit11"),
              &Edit12 = window.Edit("Edit12"), &Edit13 = window.Edit("Edit13"), &Edit14 = window.Edit("Edit14"),
              &Edit15 = window.Edit("Edit15"), &Edit16 = window.Edit("Edit16"), &Edit17 = window.Edit("Edit17");
    // One page serves all six recalculations. They read the entries and write the labels of the
    // window above.
    SwrPage page = test::Swr(window);

    // The change events of the window: every entry runs the recalculation of its group.
    SwrFixture()
    {
        // The load entries of the resistance group and of the loads group start at 50. They are
        // filled before the handlers are attached, so no recalculation runs here.
        // TypingRunsOnlyTheGroupOfTheField needs these values: 100 typed on 50 gives a ratio of
        // 2.00.
        Edit12.SetText("50");
        Edit16.SetText("50");
        // SetText is itself logged, so the two presets have to be removed before a test compares
        // the log.
        log.clear();
        // Both entries of a pair share one recalculation, because a change to either alters all
        // results of the group. The handlers capture this and are held by entries of the fixture's
        // own window.
        Edit9.onChange = Edit10.onChange = [this] { Edit9Change(page); };
        Edit11.onChange = Edit12.onChange = [this] { Edit11Change(page); };
        Edit13.onChange = [this] { Edit13Change(page); };
        Edit14.onChange = [this] { Edit14Change(page); };
        // Edit15 also clears itself on a range warning, so this handler is what turns that
        // clearing into a nested run.
        Edit15.onChange = Edit16.onChange = [this] { Edit15Change(page); };
        Edit17.onChange = [this] { Edit17Change(page); };
    }

    // Puts a text into an entry without its change event, so that a case
    // starts from exactly the entries it names.
    static void Quietly(FakeEntry& entry, const std::string& text)
    {
        // The handler is set aside, not discarded, because the recalculation under test may need
        // it later for its nested run.
        auto onChange = std::move(entry.onChange);
        // A moved-from std::function is valid but its content is unspecified, so it has to be
        // emptied explicitly before SetText; otherwise the old handler might still run.
        entry.onChange = nullptr;
        entry.SetText(text);
        // Puts back whatever was there before. With a handler, an out-of-range input can start its
        // nested run; an entry that a test has unwired gets its empty handler back and stays
        // unwired.
        entry.onChange = std::move(onChange);
    }

    // Fills the group's entries (the second only for the groups with two),
    // then runs its recalculation as the change event of the first would.
    WriteLog Run(Group group, const std::string& first, const std::string& second = "")
    {
        // In the two-entry groups the first text is Uv, R or s, and the second is Ur, ZL or ZL, in
        // that order. The other groups pass a null pointer for the second entry, and their second
        // text is then ignored. The calls below resolve to the five-argument overload.
        switch (group) {
        case Group::Voltages:
            return Run(Edit9, first, &Edit10, second, [this] { Edit9Change(page); });
        case Group::Resistances:
            return Run(Edit11, first, &Edit12, second, [this] { Edit11Change(page); });
        case Group::RToS:
            return Run(Edit13, first, nullptr, second, [this] { Edit13Change(page); });
        case Group::SToR:
            return Run(Edit14, first, nullptr, second, [this] { Edit14Change(page); });
        case Group::SToLoads:
            return Run(Edit15, first, &Edit16, second, [this] { Edit15Change(page); });
        case Group::AToS:
            return Run(Edit17, first, nullptr, second, [this] { Edit17Change(page); });
        }
        // Reached only with a value that is no enumerator; the empty log would match none of the
        // expected tables.
        return {};
    }

    // The common sequence for all groups: fill the entries without events, empty the log,
    // recalculate, hand back the log. If the recalculation throws, the return is never reached,
    // but the fixture's log keeps what was written up to then, and the fault tests read it there.
    template <typename Recalc>
    WriteLog Run(FakeEntry& entry, const std::string& first, FakeEntry* other, const std::string& second, Recalc recalc)
    {
        Quietly(entry, first);
        // An empty second text is still written and replaces the preset 50. For the resistances,
        // "100" with "" therefore means a ZL of 0 and expects "xxx", 1.00 and 0.00, not the
        // results for 50.
        if (other)
            Quietly(*other, second);
        // Must come after both fills, since Quietly suppresses the event but not the log entry.
        // From here on the log holds what the recalculation itself causes.
        log.clear();
        // Called directly and not through onChange, so the first run takes place even when the
        // entry's event is unwired.
        recalc();
        // Returns a copy, which stays as it is when a later run clears the log.
        return log;
    }
};

// ---------------------------------------------------------------------------
// Inputs to the ordered writes, warnings and nested runs included.

struct SwrCase {
    // Selects the recalculation and with it the entries that the two texts go into.
    Group group;
    const char* first;
    const char* second;  // the second entry of a two-entry group, else unused
    // The complete log in order, one string per write: the control's name, a space and the text.
    // "Edit13 " with nothing after the space is the entry being emptied, and "warning " introduces
    // a message.
    WriteLog writes;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a case in its output.
// Without it, a struct like this would be shown as raw bytes.
void PrintTo(const SwrCase& c, std::ostream* os)
{
    *os << Name(c.group) << " '" << c.first << "' '" << c.second << "'";
}

// Joins the page fixture with a table row as parameter. The suites below share the single test
// body and differ in their rows.
class SwrCases : public SwrFixture, public ::testing::WithParamInterface<SwrCase> {};

// A range warning is the longest sequence. For r = 1,5 the warning comes first, then Edit13 is
// emptied; its event starts a nested run that reads 0 and writes 1.00 and "xxx". After that the
// first run goes on and writes "xxx" twice, so its results are the ones that remain.
TEST_P(SwrCases, WritesInOrder)
{
    const SwrCase& c = GetParam();
    // Compares whole logs, so a missing, additional or reordered write fails as much as a wrong
    // figure.
    EXPECT_EQ(Run(c.group, c.first, c.second), c.writes);
}

// s = (Uv + Ur)/(Uv - Ur), r = Ur/Uv, a = 20·log10(Uv/Ur), each by hand:
// 12/8 = 1.5; 2/10 = 0.2; 20·log10 5 = 13.979.
INSTANTIATE_TEST_SUITE_P(
    VoltageGroup, SwrCases,
    ::testing::Values(SwrCase{Group::Voltages, "", "", {"Label29 xxx", "Label56 xxx", "Label57 xxx"}},
                      SwrCase{Group::Voltages, "10", "2", {"Label29 1.50", "Label56 0.20", "Label57 13.98"}},
                      SwrCase{Group::Voltages, "10", "", {"Label29 1.00", "Label56 0.00", "Label57 xxx"}},
                      SwrCase{Group::Voltages, "5", "5", {"Label29 xxx", "Label56 1.00", "Label57 0.00"}},
                      SwrCase{Group::Voltages, "2", "10", {"Label29 xxx", "Label56 xxx", "Label57 xxx"}},
                      // Only the ratio counts: millivolts as well as volts.
                      SwrCase{Group::Voltages, "0,1", "0,05", {"Label29 3.00", "Label56 0.50", "Label57 6.02"}},
                      // Both negative: (-3)/(1) and 2/1 go through the formulas unchanged.
                      SwrCase{Group::Voltages, "-1", "-2", {"Label29 -3.00", "Label56 2.00", "Label57 -6.02"}}));

// s = larger/smaller, r = (R - ZL)/(R + ZL), a = 20·log10(1/|r|):
// 100 on 50: 2, 1/3, 20·log10 3 = 9.542.
INSTANTIATE_TEST_SUITE_P(
    ResistanceGroup, SwrCases,
    ::testing::Values(SwrCase{Group::Resistances, "100", "50", {"Label66 2.00", "Label67 0.33", "Label68 9.54"}},
                      SwrCase{Group::Resistances, "25", "50", {"Label66 2.00", "Label67 -0.33", "Label68 9.54"}},
                      SwrCase{Group::Resistances, "50", "50", {"Label66 1.00", "Label67 0.00", "Label68 xxx"}},
                      SwrCase{Group::Resistances, "", "50", {"Label66 xxx", "Label67 -1.00", "Label68 0.00"}},
                      SwrCase{Group::Resistances, "100", "", {"Label66 xxx", "Label67 1.00", "Label68 0.00"}},
                      SwrCase{Group::Resistances, "", "", {"Label66 xxx", "Label67 xxx", "Label68 xxx"}},
                      SwrCase{Group::Resistances, "-10", "-20", {"Label66 0.50", "Label67 xxx", "Label68 xxx"}},
                      // 150 on 50: r = 100/200, a = 20·log10 2 = 6.021.
                      SwrCase{Group::Resistances, "150", "50", {"Label66 3.00", "Label67 0.50", "Label68 6.02"}}));

// s = (1 + |r|)/(1 - |r|), a = 20·log10(1/|r|): 0.5 gives 3 and 6.021,
// 0.2 gives 1.5 and 20·log10 5 = 13.979.
INSTANTIATE_TEST_SUITE_P(ReflectionFactor, SwrCases,
                         ::testing::Values(SwrCase{Group::RToS, "", "", {"Label73 1.00", "Label96 xxx"}},
                                           SwrCase{Group::RToS, "-", "", {"Label73 1.00", "Label96 xxx"}},
                                           SwrCase{Group::RToS, "0,5", "", {"Label73 3.00", "Label96 6.02"}},
                                           SwrCase{Group::RToS, "-0,5", "", {"Label73 3.00", "Label96 6.02"}},
                                           SwrCase{Group::RToS, "-0,2", "", {"Label73 1.50", "Label96 13.98"}},
                                           SwrCase{Group::RToS, "1", "", {"Label73 xxx", "Label96 0.00"}},
                                           SwrCase{Group::RToS, "-1", "", {"Label73 xxx", "Label96 0.00"}},
                                           // The nested run on the emptied field writes first, then the first run.
                                           SwrCase{Group::RToS,
                                                   "1,5",
                                                   "",
                                                   {"warning r muss zwischen -1 ... 0 ... +1 liegen!", "Edit13 ",
                                                    "Label73 1.00", "Label96 xxx", "Label73 xxx", "Label96 xxx"}},
                                           SwrCase{Group::RToS,
                                                   "-2",
                                                   "",
                                                   {"warning r muss zwischen -1 ... 0 ... +1 liegen!", "Edit13 ",
                                                    "Label73 1.00", "Label96 xxx", "Label73 xxx", "Label96 xxx"}}));

// r = (s - 1)/(s + 1), a = 20·log10((s + 1)/(s - 1)): 3 gives 2/4 and 20·log10 2;
// 2 gives 1/3 and 20·log10 3.
INSTANTIATE_TEST_SUITE_P(StandingWaveRatio, SwrCases,
                         ::testing::Values(SwrCase{Group::SToR, "", "", {"Label76 0.00", "Label97 xxx"}},
                                           SwrCase{Group::SToR, "1", "", {"Label76 0.00", "Label97 xxx"}},
                                           SwrCase{Group::SToR, "3", "", {"Label76 0.50", "Label97 6.02"}},
                                           SwrCase{Group::SToR, "2", "", {"Label76 0.33", "Label97 9.54"}},
                                           SwrCase{Group::SToR,
                                                   "0,5",
                                                   "",
                                                   {"warning s darf nicht kleiner 1 sein!", "Edit14 ", "Label76 0.00",
                                                    "Label97 xxx", "Label76 0.00", "Label97 xxx"}},
                                           SwrCase{Group::SToR,
                                                   "-",
                                                   "",
                                                   {"warning s darf nicht kleiner 1 sein!", "Edit14 ", "Label76 0.00",
                                                    "Label97 xxx", "Label76 0.00", "Label97 xxx"}},
                                           // The first key of 0,5.
                                           SwrCase{Group::SToR,
                                                   "0",
                                                   "",
                                                   {"warning s darf nicht kleiner 1 sein!", "Edit14 ", "Label76 0.00",
                                                    "Label97 xxx", "Label76 0.00", "Label97 xxx"}}));

// R1 = s·ZL, R2 = ZL/s.
INSTANTIATE_TEST_SUITE_P(LoadsForRatio, SwrCases,
                         ::testing::Values(SwrCase{Group::SToLoads, "", "50", {"Label79 50.00", "Label80 50.00"}},
                                           SwrCase{Group::SToLoads, "2", "50", {"Label79 100.00", "Label80 25.00"}},
                                           SwrCase{Group::SToLoads, "1,5", "75", {"Label79 112.50", "Label80 50.00"}},
                                           SwrCase{Group::SToLoads, "2", "", {"Label79 0.00", "Label80 0.00"}},
                                           SwrCase{Group::SToLoads,
                                                   "0,5",
                                                   "50",
                                                   {"warning s darf nicht kleiner 1 sein!", "Edit15 ", "Label79 50.00",
                                                    "Label80 50.00", "Label79 50.00", "Label80 50.00"}},
                                           SwrCase{Group::SToLoads,
                                                   "0",
                                                   "75",
                                                   {"warning s darf nicht kleiner 1 sein!", "Edit15 ", "Label79 75.00",
                                                    "Label80 75.00", "Label79 75.00", "Label80 75.00"}}));

// t = 10^(a/20), s = (t + 1)/(t - 1), r = 1/t:
// 20 dB: t = 10, 11/9 = 1.222, 0.1;
// 10 dB: t = 3.16228, 4.16228/2.16228 = 1.925, 0.316;
// 6 dB: t = 1.99526, 2.99526/0.99526 = 3.0095, 0.501;
// 1000 dB: t = 1e50, s rounds to 1, r = 1e-50 is below the carrier and stores as 0.
INSTANTIATE_TEST_SUITE_P(
    ReturnLoss, SwrCases,
    ::testing::Values(SwrCase{Group::AToS, "", "", {"Label86 xxx", "Label87 1.00"}},
                      SwrCase{Group::AToS, "0", "", {"Label86 xxx", "Label87 1.00"}},
                      SwrCase{Group::AToS, "-", "", {"Label86 xxx", "Label87 1.00"}},
                      SwrCase{Group::AToS, "20", "", {"Label86 1.22", "Label87 0.10"}},
                      SwrCase{Group::AToS, "10", "", {"Label86 1.92", "Label87 0.32"}},
                      SwrCase{Group::AToS, "6", "", {"Label86 3.01", "Label87 0.50"}},
                      SwrCase{Group::AToS, "1000", "", {"Label86 1.00", "Label87 0.00"}},
                      // 10^4930 is far beyond the carrier but within the extended range.
                      SwrCase{Group::AToS, "98600", "", {"Label86 1.00", "Label87 0.00"}},
                      // 1E-18 dB: ln t = 1.15E-19, just over one unit (2^-63) of the
                      // 64-bit significand at 1, so t = 1 + 2^-63, t + 1 rounds to 2
                      // (a tie, to even) and s = 2^64 = 18446744073709551616.
                      SwrCase{Group::AToS, "1E-18", "", {"Label86 18446744073709551600.00", "Label87 1.00"}},
                      SwrCase{Group::AToS,
                              "-3",
                              "",
                              {"warning a darf nicht negativ sein!", "Edit17 ", "Label86 xxx", "Label87 1.00",
                               "Label86 xxx", "Label87 xxx"}}));

// ---------------------------------------------------------------------------
// Range warnings: what the page shows once the warning has been closed.

TEST_F(SwrFixture, WarningLeavesTheEntryEmptyAndTheFinalResults)
{
    // Here the state at the end counts, not the path to it. The final texts are those of the outer
    // run: for r = 1,5 the nested run leaves 1.00 in Label73, and the outer run replaces it with
    // "xxx". For s = 0,5 with a ZL of 60 both runs calculate with s = 1, hence 60·1 and 60/1.
    struct Row {
        Group group;
        const char* first;
        const char* second;
        const char* entry;
        const char* result1;
        const char* result2;
        const char* final1;
        const char* final2;
    } rows[] = {
        {Group::RToS, "1,5", "", "Edit13", "Label73", "Label96", "xxx", "xxx"},
        {Group::SToR, "0,5", "", "Edit14", "Label76", "Label97", "0.00", "xxx"},
        {Group::SToLoads, "0,5", "60", "Edit15", "Label79", "Label80", "60.00", "60.00"},
        {Group::AToS, "-3", "", "Edit17", "Label86", "Label87", "xxx", "xxx"},
    };
    // The rows share one fixture, but each uses entries and labels of its own group, so no row
    // depends on the one before.
    for (const Row& row : rows) {
        const WriteLog writes = Run(row.group, row.first, row.second);
        // Exactly one warning, although the recalculation runs twice: the nested run finds an
        // empty entry, which counts as a value within the range (r = 0, s = 1, a = 0). If an empty
        // entry were out of range, it would warn again.
        EXPECT_EQ(
            std::count_if(writes.begin(), writes.end(), [](const std::string& w) { return w.starts_with("warning "); }),
            1)
            << Name(row.group);
        // The rejected text must be gone once the run has ended, not just the results corrected.
        EXPECT_EQ(window.Edit(row.entry).Text(), "") << Name(row.group);
        // Read from the label itself, so this checks what the last write left there.
        EXPECT_EQ(window.Label(row.result1).Text(), row.final1) << Name(row.group);
        EXPECT_EQ(window.Label(row.result2).Text(), row.final2) << Name(row.group);
    }
}

// The second run comes from the entry's change event alone: with the event
// unwired the cleared field runs nothing, and only the first run's writes follow.
TEST_F(SwrFixture, NestedRunComesFromTheChangeEvent)
{
    // The expected logs are those of WritesInOrder without the nested pair of labels. For SToR and
    // SToLoads both runs write the same texts, so the number of writes is what tells one run from
    // two.
    struct Row {
        Group group;
        const char* first;
        const char* entry;
        WriteLog writes;
    } rows[] = {
        {Group::RToS,
         "1,5",
         "Edit13",
         {"warning r muss zwischen -1 ... 0 ... +1 liegen!", "Edit13 ", "Label73 xxx", "Label96 xxx"}},
        {Group::SToR,
         "0,5",
         "Edit14",
         {"warning s darf nicht kleiner 1 sein!", "Edit14 ", "Label76 0.00", "Label97 xxx"}},
        {Group::SToLoads,
         "0,5",
         "Edit15",
         {"warning s darf nicht kleiner 1 sein!", "Edit15 ", "Label79 50.00", "Label80 50.00"}},
        {Group::AToS, "-3", "Edit17", {"warning a darf nicht negativ sein!", "Edit17 ", "Label86 xxx", "Label87 xxx"}},
    };
    for (const Row& row : rows) {
        // Takes away the handler that the fixture's constructor attached. Quietly then moves an
        // empty handler out and back, so the entry stays unwired throughout Run.
        window.Edit(row.entry).onChange = nullptr;
        // The 50 matters to SToLoads alone, as its ZL; the other three groups have no second entry
        // and ignore it.
        EXPECT_EQ(Run(row.group, row.first, "50"), row.writes) << Name(row.group);
    }
}

// ---------------------------------------------------------------------------
// Faults: the run ends at the faulting step; the results written before stay.

struct FaultCase {
    Group group;
    const char* first;
    const char* second;
    // Not optional, so each row has to end in a fault; a run that finishes normally does not
    // match.
    FaultKind kind;
    // The writes made before the fault. An empty list means that the run ended while reading its
    // entries or while forming its first result.
    WriteLog written;
};

// Prints the second text for one-entry groups too, where it shows as ''.
void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << Name(c.group) << " '" << c.first << "' '" << c.second << "'";
}

// Separate from SwrCases because a faulting run returns no log: the kind of fault and the writes
// before it are checked one by one.
class SwrFaults : public SwrFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SwrFaults, EndTheRunAtTheirStep)
{
    const FaultCase& c = GetParam();
    // FaultOf runs the lambda and reports the kind of fault it ended with. The log that Run would
    // return is lost when the fault passes through it.
    EXPECT_EQ(test::FaultOf([&] { Run(c.group, c.first, c.second); }), c.kind);
    // Reads the fixture's log, which Run emptied before the recalculation, so the fills of the
    // entries do not appear in it.
    EXPECT_EQ(log, c.written);
}

// Both entries are read before the first label is written: a lone minus as Ur leaves the log empty
// even though Uv = 10 is valid. The last three rows fault later, after one or two results have
// been shown, and those must stay.
INSTANTIATE_TEST_SUITE_P(
    VoltageGroup, SwrFaults,
    ::testing::Values(
        FaultCase{Group::Voltages, "-", "2", FaultKind::Conversion, {}},
        FaultCase{Group::Voltages, "10", "-", FaultKind::Conversion, {}},
        FaultCase{Group::Voltages, "abc", "2", FaultKind::Conversion, {}},
        FaultCase{Group::Voltages, "10", "1E39", FaultKind::Overflow, {}},
        // 1E-30 + 1E30 over 1E-30 - (-1E30) is -1; -1E30/1E-30 is beyond the carrier.
        FaultCase{Group::Voltages, "1E-30", "-1E30", FaultKind::Overflow, {"Label29 -1.00"}},
        // s = 0/2, r = -1, then the logarithm of -1.
        FaultCase{Group::Voltages, "1", "-1", FaultKind::InvalidOperation, {"Label29 0.00", "Label56 -1.00"}},
        // s = -1/1, no r for Uv = 0, then the logarithm of 0/-1.
        FaultCase{Group::Voltages, "", "-1", FaultKind::DivisionByZero, {"Label29 -1.00", "Label56 xxx"}}));

// 1E30 on 1E-10 would give a ratio of 1E40, beyond the carrier, so not even the first label is
// written. With 50 on -50 the ratio 50/-50 = -1.00 is shown, then R + ZL = 0 makes the division
// for r fault. Two empty entries also add up to 0, yet they expect "xxx" and no fault.
INSTANTIATE_TEST_SUITE_P(
    ResistanceGroup, SwrFaults,
    ::testing::Values(FaultCase{Group::Resistances, "-", "50", FaultKind::Conversion, {}},
                      FaultCase{Group::Resistances, "100", "-", FaultKind::Conversion, {}},
                      FaultCase{Group::Resistances, "1E39", "50", FaultKind::Overflow, {}},
                      FaultCase{Group::Resistances, "1E30", "1E-10", FaultKind::Overflow, {}},
                      FaultCase{Group::Resistances, "50", "-50", FaultKind::DivisionByZero, {"Label66 -1.00"}}));

// Reading comes before the range check: 1E39 for r and -1E39 for s are out of range as well, but
// they overflow with no warning in the log. A lone minus differs by group: it faults as s in
// SToLoads, while SToR answers it with its warning and RToS and AToS treat it like an empty entry.
// For a = 1E-19, t rounds to 1 and t - 1 = 0 is the divisor of s; 1E-18 is just large enough to
// give a result. For large a, 98600/20 = 4930 still fits and 98700/20 = 4935 does not.
INSTANTIATE_TEST_SUITE_P(ConversionGroups, SwrFaults,
                         ::testing::Values(FaultCase{Group::RToS, "abc", "", FaultKind::Conversion, {}},
                                           FaultCase{Group::RToS, "1E39", "", FaultKind::Overflow, {}},
                                           FaultCase{Group::SToR, "abc", "", FaultKind::Conversion, {}},
                                           FaultCase{Group::SToR, "-1E39", "", FaultKind::Overflow, {}},
                                           FaultCase{Group::SToLoads, "-", "50", FaultKind::Conversion, {}},
                                           // A bad ZL ends the run before the warning for s.
                                           FaultCase{Group::SToLoads, "0,5", "-", FaultKind::Conversion, {}},
                                           FaultCase{Group::SToLoads, "0,5", "x", FaultKind::Conversion, {}},
                                           FaultCase{Group::SToLoads, "1E20", "1E20", FaultKind::Overflow, {}},
                                           FaultCase{Group::AToS, "abc", "", FaultKind::Conversion, {}},
                                           // ln t = 4.6E-20 is below half a unit (2^-64) at 1: t = 1.
                                           FaultCase{Group::AToS, "1E-19", "", FaultKind::DivisionByZero, {}},
                                           FaultCase{Group::AToS, "4E-19", "", FaultKind::DivisionByZero, {}},
                                           // 10^4935 and 10^5000 are beyond the extended range (about 1.19E4932).
                                           FaultCase{Group::AToS, "98700", "", FaultKind::Overflow, {}},
                                           FaultCase{Group::AToS, "1E5", "", FaultKind::Overflow, {}}));

// Catches the fault directly, because the table tests compare its kind and not its message.
TEST_F(SwrFixture, ConversionFaultNamesTheText)
{
    try {
        Run(Group::SToLoads, "-", "50");
        // Reached only if the run ends without a fault; without this line such a run would pass
        // the test unnoticed.
        FAIL() << "no fault";
    } catch (const CalcFault& fault) {
        // Compares the characters, not the pointers. The message has to quote the entry's text as
        // it was typed.
        EXPECT_STREQ(fault.what(), "'-' ist kein gültiger Fließkommawert");
    }
}

// ---------------------------------------------------------------------------
// Each group stands alone: a run writes its own results and nothing else.

TEST_F(SwrFixture, TypingRunsOnlyTheGroupOfTheField)
{
    // The rows build on one another, so their order matters. Edit10 is typed while Edit9 still
    // holds 10, and Edit16 while Edit15 holds 2: 2·75 = 150.00 and 75/2 = 37.50. For Edit12 the R
    // of 100 remains from the row before, so r = (100 - 200)/300 = -0.33.
    struct Row {
        const char* entry;
        const char* text;
        // Starts with the typed text itself, since the entry logs its new text before its event
        // runs the recalculation.
        WriteLog writes;
    } rows[] = {
        {"Edit9", "10", {"Edit9 10", "Label29 1.00", "Label56 0.00", "Label57 xxx"}},
        {"Edit10", "2", {"Edit10 2", "Label29 1.50", "Label56 0.20", "Label57 13.98"}},
        {"Edit11", "100", {"Edit11 100", "Label66 2.00", "Label67 0.33", "Label68 9.54"}},
        {"Edit12", "200", {"Edit12 200", "Label66 2.00", "Label67 -0.33", "Label68 9.54"}},
        {"Edit13", "0,5", {"Edit13 0,5", "Label73 3.00", "Label96 6.02"}},
        {"Edit14", "3", {"Edit14 3", "Label76 0.50", "Label97 6.02"}},
        {"Edit15", "2", {"Edit15 2", "Label79 100.00", "Label80 25.00"}},
        {"Edit16", "75", {"Edit16 75", "Label79 150.00", "Label80 37.50"}},
        {"Edit17", "20", {"Edit17 20", "Label86 1.22", "Label87 0.10"}},
    };
    for (const Row& row : rows) {
        // Removes the writes of the previous row but leaves the entries filled, as the next row
        // may need them.
        log.clear();
        // Goes through SetText with the event attached, unlike Run, so it exercises the wiring set
        // up in the constructor.
        window.Edit(row.entry).SetText(row.text);
        // As the whole log is compared, a label written by another group's recalculation would
        // show up as an extra line and fail the row.
        EXPECT_EQ(log, row.writes) << row.text;
    }
}

}  // namespace
}  // namespace peg
