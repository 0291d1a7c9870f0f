// SPDX-License-Identifier: GPL-3.0-or-later
// Cable loss page against fake controls.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "calc/cable/cable_loss.h"
#include "core/fault.h"
#include "support/fakes.h"
#include "support/window.h"

namespace peg {
namespace {

using test::FakeChoice;
using test::FakeEntry;
using test::WriteLog;

struct CableLossFixture : ::testing::Test {
    test::SeparatorScope comma{","};
    test::FakeWindow window;
    test::WriteLog& log = window.log;
    FakeEntry& Edit1 = window.Edit("Edit1");
    FakeChoice &ComboBox1 = window.Pick("ComboBox1"), &ComboBox2 = window.Pick("ComboBox2");
    CableLossPage page = test::CableLoss(window);

    CableLossFixture() { ComboBox1.index = ComboBox2.index = -1; }
};

// -1: no item chosen in the list.
struct CableLossCase {
    int cable;
    int frequency;
    const char* length;
    std::optional<FaultKind> fault;
    WriteLog writes;  // in order, up to the fault if there is one
};

void PrintTo(const CableLossCase& c, std::ostream* os)
{
    *os << "cable " << c.cable << " at column " << c.frequency << ", length '" << c.length << "'";
}

class CableLossCases : public CableLossFixture, public ::testing::WithParamInterface<CableLossCase> {};

TEST_P(CableLossCases, WritesInOrder)
{
    const CableLossCase& c = GetParam();
    ComboBox1.index = c.cable;
    ComboBox2.index = c.frequency;
    Edit1.SetText(c.length);
    log.clear();
    EXPECT_EQ(test::FaultOf([&] { ComboBox1Change(page); }), c.fault);
    EXPECT_EQ(log, c.writes);
}

const std::optional<FaultKind> kNone;
const std::optional<FaultKind> kConversion = FaultKind::Conversion;
const std::optional<FaultKind> kOverflow = FaultKind::Overflow;

// Loss = length × (dB per 100 m × 0.01), worked by hand with the stored table
// figure and the carrier's 40-bit rounding of the product.
INSTANTIATE_TEST_SUITE_P(Figures, CableLossCases,
                         ::testing::Values(
                             // "H 2000" at 1296 MHz, 30 m: 4.71 dB.
                             CableLossCase{5, 12, "30", kNone, {"Label139 0.83", "Label140 80", "Label6 4.7"}},
                             // "RG 58" at 144 MHz, 20 m: 3.56 dB.
                             CableLossCase{1, 10, "20", kNone, {"Label139 0.66", "Label140 100", "Label6 3.6"}},
                             // No range check: a negative length is a negative loss.
                             CableLossCase{2, 10, "-10", kNone, {"Label139 0.66", "Label140 100", "Label6 -0.8"}},
                             CableLossCase{2, 10, "", kNone, {"Label139 0.66", "Label140 100", "Label6 0.0"}},
                             CableLossCase{8, 13, "1000", kNone, {"Label139 0.85", "Label140 84", "Label6 210.0"}},
                             CableLossCase{3, 0, "0,5", kNone, {"Label139 0.84", "Label140 79", "Label6 0.0"}},
                             // Exact halves at the shown decimal: the stored loss lies just above
                             // 1.35 and 0.05 but just below 5.35 and 0.95.
                             CableLossCase{0, 0, "25", kNone, {"Label139 0.66", "Label140 100", "Label6 1.4"}},
                             CableLossCase{1, 0, "2,5", kNone, {"Label139 0.66", "Label140 100", "Label6 0.1"}},
                             CableLossCase{0, 2, "50", kNone, {"Label139 0.66", "Label140 100", "Label6 5.3"}},
                             CableLossCase{1, 2, "25", kNone, {"Label139 0.66", "Label140 100", "Label6 0.9"}},
                             // A cable without a frequency shows its own data only.
                             CableLossCase{5, -1, "30", kNone, {"Label139 0.83", "Label140 80"}},
                             // A frequency without a cable changes nothing.
                             CableLossCase{-1, 12, "30", kNone, {}},
                             // Without both choices the length is not read, however malformed.
                             CableLossCase{-1, -1, "-", kNone, {}}, CableLossCase{-1, 4, "abc", kNone, {}},
                             CableLossCase{4, -1, "-", kNone, {"Label139 0.79", "Label140 100"}},
                             // With both, a bad length ends the run after the cable's own data.
                             CableLossCase{4, 3, "-", kConversion, {"Label139 0.79", "Label140 100"}},
                             CableLossCase{2, 10, "1,2,3", kConversion, {"Label139 0.66", "Label140 100"}},
                             CableLossCase{2, 10, "1.5", kConversion, {"Label139 0.66", "Label140 100"}},
                             CableLossCase{2, 10, "1E39", kOverflow, {"Label139 0.66", "Label140 100"}},
                             // 10^38 m of "RG 174" at 2340 MHz: 1.75·10^38 dB, beyond the carrier.
                             CableLossCase{0, 13, "1E38", kOverflow, {"Label139 0.66", "Label140 100"}}));

}  // namespace
}  // namespace peg
