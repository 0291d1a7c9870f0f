// SPDX-License-Identifier: GPL-3.0-or-later
// EIRP/ERP page against fake controls.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "calc/cable/eirp.h"
#include "core/fault.h"
#include "support/fakes.h"
#include "support/window.h"

namespace peg {
namespace {

using test::FakeChoice;
using test::FakeEntry;
using test::WriteLog;

struct EirpFixture : ::testing::Test {
    test::SeparatorScope comma{","};
    test::FakeWindow window;
    test::WriteLog& log = window.log;
    FakeEntry &Edit2 = window.Edit("Edit2"), &Edit3 = window.Edit("Edit3"), &Edit4 = window.Edit("Edit4");
    FakeChoice &ComboBox3 = window.Pick("ComboBox3"), &ComboBox4 = window.Pick("ComboBox4"),
               &RadioGroup1 = window.Pick("RadioGroup1");
    EirpPage page = test::Eirp(window);

    EirpFixture() { ComboBox3.index = ComboBox4.index = -1; }

    std::optional<FaultKind> Run(int frequency, int cable, const char* power, const char* length, const char* gain,
                                 int reference)
    {
        ComboBox3.index = frequency;
        ComboBox4.index = cable;
        Edit2.SetText(power);
        Edit3.SetText(length);
        Edit4.SetText(gain);
        RadioGroup1.index = reference;
        log.clear();
        return test::FaultOf([&] { ComboBox3Change(page); });
    }
};

constexpr int kDbd = 0;
constexpr int kDbi = 1;
// Table positions used below.
constexpr int k14 = 4, k144 = 10, k2340 = 13;
constexpr int kRg174 = 0, kRg213 = 2, kH100 = 3;

// A whole run's writes in their order: loss, gain, EIRP unit and value, the
// power text, then the chain (dBm at the transmitter, after the cable, ERP;
// W after the cable, ERP).
WriteLog Page(const char* loss, const char* gain, const char* unit, const char* eirp, const char* power, const char* pt,
              const char* pc, const char* erpLevel, const char* po, const char* erp)
{
    return {std::string("Label21 ") + loss, std::string("Label27 ") + gain,     std::string("Label143 ") + unit,
            std::string("Label30 ") + eirp, std::string("Label12 ") + power,    std::string("Label17 ") + pt,
            std::string("Label19 ") + pc,   std::string("Label25 ") + erpLevel, std::string("Label13 ") + po,
            std::string("Label23 ") + erp};
}

struct EirpCase {
    int frequency;  // column, -1 none
    int cable;      // row, -1 none
    const char* power;
    const char* length;
    const char* gain;
    int reference;
    std::optional<FaultKind> fault;
    WriteLog writes;  // in order, up to the fault if there is one
};

void PrintTo(const EirpCase& c, std::ostream* os)
{
    *os << "column " << c.frequency << ", cable " << c.cable << ", P '" << c.power << "', L '" << c.length << "', G '"
        << c.gain << (c.reference == kDbi ? "' dBi" : "' dBd");
}

class EirpCases : public EirpFixture, public ::testing::WithParamInterface<EirpCase> {};

TEST_P(EirpCases, WritesInOrder)
{
    const EirpCase& c = GetParam();
    EXPECT_EQ(Run(c.frequency, c.cable, c.power, c.length, c.gain, c.reference), c.fault);
    EXPECT_EQ(log, c.writes);
}

const std::optional<FaultKind> kNone;
const std::optional<FaultKind> kConversion = FaultKind::Conversion;
const std::optional<FaultKind> kOverflow = FaultKind::Overflow;

// Worked by hand with the stored table figure, the carrier's rounding of every
// named value and 10^(x/10) = e^(x·ln 10/10). 20 m of "RG 213" at 144 MHz:
// A = 20 × 0.079 = 1.58 dB; 100 W is 50 dBm.
INSTANTIATE_TEST_SUITE_P(
    Figures, EirpCases,
    ::testing::Values(
        // 10 dBd = 12.15 dBi; EIRP 100 W × 10^1.057 = 1140.2 W; ERP 69.50 W × 10.
        EirpCase{k144, kRg213, "100", "20", "10", kDbd, kNone,
                 Page("1.6", "12.15", "kW", "1.140", "100", "50.0", "48.4", "58.4", "69.5", "695.0")},
        EirpCase{k144, kRg213, "100", "20", "6", kDbi, kNone,
                 Page("1.6", "6", "W", "276.7", "100", "50.0", "48.4", "52.3", "69.5", "168.7")},
        // The power and the dBi gain are shown as typed.
        EirpCase{k144, kRg213, "1E2", "20", "10", kDbd, kNone,
                 Page("1.6", "12.15", "kW", "1.140", "1E2", "50.0", "48.4", "58.4", "69.5", "695.0")},
        EirpCase{k144, kRg213, "100", "20", " 6 ", kDbi, kNone,
                 Page("1.6", " 6 ", "W", "276.7", "100", "50.0", "48.4", "52.3", "69.5", "168.7")},
        // No power: no levels, and 0 W.
        EirpCase{k144, kRg213, "", "20", "10", kDbd, kNone,
                 Page("1.6", "12.15", "W", "0.0", "0", "xxx", "xxx", "xxx", "0", "0")},
        // A negative power still has an EIRP, but no level.
        EirpCase{k144, kRg213, "-5", "20", "10", kDbd, kNone,
                 Page("1.6", "12.15", "W", "-57.0", "-5", "xxx", "xxx", "xxx", "0", "0")},
        // Exactly 1000 W EIRP is the kW row; the ERP level 57.85 is stored just below.
        EirpCase{k14, kH100, "1000", "", "0", kDbi, kNone,
                 Page("0.0", "0", "kW", "1.000", "1000", "60.0", "60.0", "57.8", "1000.0", "609.5")},
        EirpCase{k14, kH100, "999,9", "", "0", kDbi, kNone,
                 Page("0.0", "0", "W", "999.9", "999,9", "60.0", "60.0", "57.8", "999.9", "609.5")},
        // An empty gain and a lone minus: 0 dBi, or 0 dBd = 2.15 dBi.
        EirpCase{k144, kRg213, "100", "20", "-", kDbi, kNone,
                 Page("1.6", "-0", "W", "69.5", "100", "50.0", "48.4", "46.3", "69.5", "42.4")},
        EirpCase{k144, kRg213, "100", "20", "", kDbi, kNone,
                 Page("1.6", "0", "W", "69.5", "100", "50.0", "48.4", "46.3", "69.5", "42.4")},
        EirpCase{k144, kRg213, "100", "20", "-", kDbd, kNone,
                 Page("1.6", "2.15", "W", "114.0", "100", "50.0", "48.4", "48.4", "69.5", "69.5")},
        EirpCase{k144, kRg213, "100", "20", "", kDbd, kNone,
                 Page("1.6", "2.15", "W", "114.0", "100", "50.0", "48.4", "48.4", "69.5", "69.5")},
        EirpCase{k144, kRg213, "100", "20", "2,5", kDbi, kNone,
                 Page("1.6", "2,5", "W", "123.6", "100", "50.0", "48.4", "48.8", "69.5", "75.3")},
        EirpCase{k144, kRg213, "100", "20", "2,5", kDbd, kNone,
                 Page("1.6", "4.65", "W", "202.8", "100", "50.0", "48.4", "50.9", "69.5", "123.6")},
        // Without cable, and with a negative length, which gains instead of losing.
        EirpCase{k144, kRg213, "100", "0", "10", kDbd, kNone,
                 Page("0.0", "12.15", "kW", "1.641", "100", "50.0", "50.0", "60.0", "100.0", "1000.0")},
        EirpCase{k144, kRg213, "100", "-20", "10", kDbd, kNone,
                 Page("-1.6", "12.15", "kW", "2.360", "100", "50.0", "51.6", "61.6", "143.9", "1438.8")},
        // Without both choices nothing is read or written, however malformed.
        EirpCase{-1, kRg213, "abc", "-", "x", kDbd, kNone, {}},
        EirpCase{k144, -1, "-", "1,2,3", "abc", kDbi, kNone, {}}, EirpCase{-1, -1, "100", "20", "10", kDbd, kNone, {}},
        // Faults, each at the step that reads or forms the value.
        EirpCase{k144, kRg213, "-", "20", "10", kDbd, kConversion, {}},
        EirpCase{k144, kRg213, "1E39", "20", "10", kDbd, kOverflow, {}},
        EirpCase{k144, kRg213, "100", "-", "10", kDbd, kConversion, {}},
        EirpCase{k144, kRg213, "100", "1E39", "10", kDbd, kOverflow, {}},
        // 10^38 m of "RG 174" at 2340 MHz: a loss beyond the carrier.
        EirpCase{k2340, kRg174, "100", "1E38", "10", kDbd, kOverflow, {}},
        EirpCase{k144, kRg213, "100", "20", "abc", kDbd, kConversion, {"Label21 1.6"}},
        EirpCase{k144, kRg213, "100", "20", "2.5", kDbi, kConversion, {"Label21 1.6"}},
        EirpCase{k144, kRg213, "100", "20", "1E39", kDbi, kOverflow, {"Label21 1.6"}},
        // 10^30 W into 100 dBi: an EIRP of about 7·10^39 W.
        EirpCase{k144, kRg213, "1E30", "20", "100", kDbi, kOverflow, {"Label21 1.6", "Label27 100"}},
        // -100 km of cable: A = -7900 dB, an EIRP of 10^793 W.
        EirpCase{k144, kRg213, "100", "-100000", "10", kDbd, kOverflow, {"Label21 -7900.0", "Label27 12.15"}},
        // G = A = -1750 dB: the EIRP is 1 W, but the power after the cable 10^175 W.
        EirpCase{k2340,
                 kRg174,
                 "1",
                 "-1000",
                 "-1750",
                 kDbi,
                 kOverflow,
                 {"Label21 -1750.0", "Label27 -1750", "Label143 W", "Label30 1.0", "Label12 1"}},
        // 100 km of "RG 174" at 2340 MHz: A = 175000 dB; the EIRP vanishes, but
        // 10^17500 for the power after the cable is beyond any range.
        EirpCase{k2340,
                 kRg174,
                 "100",
                 "100000",
                 "10",
                 kDbd,
                 kOverflow,
                 {"Label21 175000.0", "Label27 12.15", "Label143 W", "Label30 0.0", "Label12 100"}}));

// The entries are read in the order power, length, gain: the fault box names
// the first malformed text.
TEST_F(EirpFixture, FirstMalformedEntryIsReported)
{
    struct Row {
        const char* power;
        const char* length;
        const char* gain;
        const char* message;
    } rows[] = {
        {"p", "l", "g", "'p' ist kein gültiger Fließkommawert"},
        {"1", "l", "g", "'l' ist kein gültiger Fließkommawert"},
        {"1", "1", "g", "'g' ist kein gültiger Fließkommawert"},
    };
    ComboBox3.index = k144;
    ComboBox4.index = kRg213;
    for (const Row& row : rows) {
        Edit2.SetText(row.power);
        Edit3.SetText(row.length);
        Edit4.SetText(row.gain);
        try {
            ComboBox3Change(page);
            ADD_FAILURE() << row.message << ": no fault";
        } catch (const CalcFault& fault) {
            EXPECT_STREQ(fault.what(), row.message);
        }
    }
}

}  // namespace
}  // namespace peg
