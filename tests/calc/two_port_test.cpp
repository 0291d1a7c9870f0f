// SPDX-License-Identifier: GPL-3.0-or-later
// Two-port gain or loss, against fake controls.
#include <gtest/gtest.h>

#include "calc/levels/two_port.h"
#include "core/fault.h"
#include "support/fakes.h"
#include "support/window.h"

namespace peg {
namespace {

using test::FakeCaption;
using test::FakeChoice;
using test::FakeEntry;

constexpr int kPower = 0;
constexpr int kVoltage = 1;

struct TwoPortFixture : ::testing::Test {
    test::SeparatorScope comma{","};
    test::FakeWindow window;
    test::WriteLog& log = window.log;
    FakeEntry &Edit20 = window.Edit("Edit20"), &Edit21 = window.Edit("Edit21");
    FakeCaption &Label112 = window.Label("Label112"), &Label117 = window.Label("Label117"),
                &Label114 = window.Label("Label114"), &Label119 = window.Label("Label119"),
                &Label113 = window.Label("Label113"), &Label118 = window.Label("Label118"),
                &Label120 = window.Label("Label120");
    FakeChoice& RadioGroup3 = window.Pick("RadioGroup3");
    TwoPortPage page = test::TwoPort(window);

    test::WriteLog Run(const std::string& out, const std::string& in, int quantity)
    {
        Edit20.SetText(out);
        Edit21.SetText(in);
        RadioGroup3.index = quantity;
        log.clear();
        Edit20Change(page);
        return log;
    }
};

// The unit labels come first, always all four, then output level, input level, gain.
test::WriteLog Writes(int quantity, const char* out, const char* in, const char* gain)
{
    const bool power = quantity == kPower;
    const std::string value = power ? "W" : "V";
    const std::string level = power ? "dBm" : "dBµV";
    return {"Label112 " + value,
            "Label117 " + value,
            "Label114 " + level,
            "Label119 " + level,
            std::string("Label113 ") + out,
            std::string("Label118 ") + in,
            std::string("Label120 ") + gain};
}

struct TwoPortCase {
    const char* out;
    const char* in;
    int quantity;
    const char* outLevel;
    const char* inLevel;
    const char* gain;
};

class TwoPortCases : public TwoPortFixture, public ::testing::WithParamInterface<TwoPortCase> {};

TEST_P(TwoPortCases, WritesInOrder)
{
    const auto& c = GetParam();
    EXPECT_EQ(Run(c.out, c.in, c.quantity), Writes(c.quantity, c.outLevel, c.inLevel, c.gain))
        << "out " << c.out << ", in " << c.in << ", quantity " << c.quantity;
}

// Worked by hand: 10·log10(P/1 mW), 20·log10(U/1 µV), a = k·log10(out/in).
const TwoPortCase kTwoPortCases[] = {
    {"", "", kPower, "xxx", "xxx", "xxx"},
    {"", "", kVoltage, "xxx", "xxx", "xxx"},
    {"10", "1", kPower, "40.00", "30.00", "10.00"},
    {"1", "10", kPower, "30.00", "40.00", "-10.00"},
    {"0,5", "1", kVoltage, "113.98", "120.00", "-6.02"},
    {"2", "", kPower, "33.01", "xxx", "xxx"},
    {"3", "1", kPower, "34.77", "30.00", "4.77"},
    {"5", "5", kPower, "36.99", "36.99", "0.00"},
    {"5", "5", kVoltage, "133.98", "133.98", "0.00"},
    // Zero or negative values have no level and no gain, but never fault.
    {"-3", "2", kPower, "xxx", "33.01", "xxx"},
    {"2", "-3", kPower, "33.01", "xxx", "xxx"},
    {"0", "1", kVoltage, "xxx", "120.00", "xxx"},
    // Below the smallest carrier value the entry is stored as 0.
    {"1E-45", "1", kPower, "xxx", "30.00", "xxx"},
    // The stored 0.001 and 0.000001 lie just below 1 mW and 1 µV.
    {"0,001", "1", kPower, "-0.00", "30.00", "-30.00"},
    {"0,000001", "1", kVoltage, "-0.00", "120.00", "-120.00"},
    // 1 - 1e-12 is stored as 1 - 2^-40: both levels round to 30 in the
    // carrier, but the gain from the quotient keeps its sign.
    {"0,999999999999", "1", kPower, "30.00", "30.00", "-0.00"},
};

INSTANTIATE_TEST_SUITE_P(Figures, TwoPortCases, ::testing::ValuesIn(kTwoPortCases));

TEST_F(TwoPortFixture, QuantityFlipsAllFourUnits)
{
    Run("10", "1", kPower);
    Run("10", "1", kVoltage);
    EXPECT_EQ(Label112.Text(), "V");
    EXPECT_EQ(Label117.Text(), "V");
    EXPECT_EQ(Label114.Text(), "dBµV");
    EXPECT_EQ(Label119.Text(), "dBµV");
    EXPECT_EQ(Label113.Text(), "140.00");
    EXPECT_EQ(Label118.Text(), "120.00");
    EXPECT_EQ(Label120.Text(), "20.00");
}

// Every fault happens while the entries are read, before any label is written;
// a lone "-" is no number on this page.
TEST_F(TwoPortFixture, FaultsWriteNothing)
{
    struct Row {
        const char* out;
        const char* in;
        FaultKind kind;
        const char* message;
    } rows[] = {
        {"-", "1", FaultKind::Conversion, "'-' ist kein gültiger Fließkommawert"},
        {"1", "-", FaultKind::Conversion, "'-' ist kein gültiger Fließkommawert"},
        {"abc", "-", FaultKind::Conversion, "'abc' ist kein gültiger Fließkommawert"},
        {"1", " ", FaultKind::Conversion, "' ' ist kein gültiger Fließkommawert"},
        {"1E39", "1", FaultKind::Overflow, "Überlauf bei Fließkommaoperation"},
        {"1", "1E39", FaultKind::Overflow, "Überlauf bei Fließkommaoperation"},
    };
    for (const Row& row : rows) {
        for (int quantity : {kPower, kVoltage}) {
            try {
                Run(row.out, row.in, quantity);
                ADD_FAILURE() << row.out << " / " << row.in << ": no fault";
            } catch (const CalcFault& fault) {
                EXPECT_EQ(fault.Kind(), row.kind) << row.out << " / " << row.in;
                EXPECT_STREQ(fault.what(), row.message) << row.out << " / " << row.in;
            }
            EXPECT_TRUE(log.empty()) << row.out << " / " << row.in;
        }
    }
}

TEST_F(TwoPortFixture, FaultOnQuantityClickKeepsThePreviousTexts)
{
    Run("10", "1", kPower);
    EXPECT_THROW(Run("10", "x", kVoltage), CalcFault);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Label112.Text(), "W");
    EXPECT_EQ(Label119.Text(), "dBm");
    EXPECT_EQ(Label113.Text(), "40.00");
    EXPECT_EQ(Label120.Text(), "10.00");
}

}  // namespace
}  // namespace peg
