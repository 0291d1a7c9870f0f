// SPDX-License-Identifier: GPL-3.0-or-later
// Entry texts to numbers: the accepted form and ReadEntry's defaults.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/entry.h"
#include "core/fault.h"
#include "core/separator.h"
#include "real_text.h"

namespace peg {
namespace {

// Runs decimal texts through ConvertText and ReadEntry and compares the numbers or faults that
// come out. The conversion rules are tables: one parameterised test body serves every suite of
// rows, so a new case needs only a new row. ReadEntry is tested through an in-memory entry, with a
// helper that turns the thrown CalcFault into a value whose kind and message can be compared.
// ConvertText gets its separator as an argument, while ReadEntry takes it from a shared setting
// that the fixture changes before each test and puts back afterwards.
struct ConvertCase {
    const char* text;
    const char* separator;
    std::optional<Real> value;
};

// Lets GoogleTest name the failing row by text and separator instead of dumping the struct's
// bytes.
std::ostream& operator<<(std::ostream& os, const ConvertCase& c)
{
    return os << '"' << c.text << "\" sep " << c.separator;
}

class Convert : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(Convert, AcceptsExactlyTheDocumentedForm)
{
    const auto& c = GetParam();
    // Optionals are equal when both are empty or both hold equal values, so an unexpected number
    // fails just as a missing one does. Since −0 equals 0, the row "-," does not pin the sign of
    // its zero.
    EXPECT_EQ(ConvertText(c.text, c.separator), c.value);
}

// Marks a row whose text must give no value at all, as opposed to one that gives 0.
const std::optional<Real> kFails;

// Outer spaces are dropped, but inner spaces and tabs reject the text. A separator without digits
// counts as 0, and an exponent mark without digits is ignored, so "1E+" gives 1. The twenty-digit
// number lies below 2^64 and so fits a 64-bit significand exactly.
INSTANTIATE_TEST_SUITE_P(
    German, Convert,
    ::testing::Values(
        ConvertCase{" 12,5 ", ",", 12.5L}, ConvertCase{"12, 5", ",", kFails}, ConvertCase{"- 5", ",", kFails},
        ConvertCase{"+5", ",", 5}, ConvertCase{",", ",", 0}, ConvertCase{"-,", ",", 0}, ConvertCase{"5,", ",", 5},
        ConvertCase{",5", ",", 0.5L}, ConvertCase{"E5", ",", kFails}, ConvertCase{"+", ",", kFails},
        ConvertCase{"-", ",", kFails}, ConvertCase{" ", ",", kFails}, ConvertCase{"", ",", kFails},
        ConvertCase{"1E", ",", 1}, ConvertCase{"1E+", ",", 1}, ConvertCase{"1e-", ",", 1},
        ConvertCase{"1e3", ",", 1000}, ConvertCase{"2,5E-3", ",", 0.0025L}, ConvertCase{"  -0,5  ", ",", -0.5L},
        ConvertCase{"1,2,3", ",", kFails}, ConvertCase{"1.5", ",", kFails}, ConvertCase{"1 000", ",", kFails},
        ConvertCase{"\t1", ",", kFails}, ConvertCase{"1\t", ",", kFails}, ConvertCase{"1E 5", ",", kFails},
        ConvertCase{"1E5,", ",", kFails}, ConvertCase{"abc", ",", kFails}, ConvertCase{"0x10", ",", kFails},
        ConvertCase{"inf", ",", kFails}, ConvertCase{"12345678901234567890", ",", 12345678901234567890.0L}));

INSTANTIATE_TEST_SUITE_P(Point, Convert,
                         ::testing::Values(ConvertCase{"1.5", ".", 1.5L}, ConvertCase{"1,5", ".", kFails},
                                           ConvertCase{".", ".", 0}, ConvertCase{"-.25e1", ".", -2.5L}));

// The decimal value is rounded once, to nearest with ties to even: exactly
// 1 + 2^-64 lies halfway between 1 and 1 + 2^-63; a digit more lies above it.
// Subnormal results keep fewer bits (2^-16445 is the smallest).
INSTANTIATE_TEST_SUITE_P(
    Rounding, Convert,
    ::testing::Values(ConvertCase{"1,0000000000000000000542101086242752217003726400434970855712890625", ",", 1},
                      ConvertCase{"1,00000000000000000005421010862427522170037264004349708557128906251", ",",
                                  0x1.0000000000000002p0L},
                      ConvertCase{"3,6451995318824746025E-4951", ",", 0x1p-16445L},
                      ConvertCase{"1,8225997659412373012E-4951", ",", 0}));

// The exponent is read digit by digit while it is below 500; beyond the
// extended range (about 1.19e4932) the text does not convert, below it does.
INSTANTIATE_TEST_SUITE_P(Exponent, Convert,
                         ::testing::Values(ConvertCase{"1E500", ",", 1e500L}, ConvertCase{"1E5000", ",", kFails},
                                           ConvertCase{"0E5000", ",", kFails}, ConvertCase{"1E4933", ",", kFails},
                                           ConvertCase{"1E4932", ",", 1e4932L}, ConvertCase{"0,1E4933", ",", 1e4932L},
                                           ConvertCase{"1E-45", ",", 1e-45L}, ConvertCase{"1E-499", ",", 1e-499L},
                                           ConvertCase{"1E0499", ",", 1e499L}));

class FakeText : public Entry {
public:
    explicit FakeText(std::string text) : text_(std::move(text)) {}
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

class ReadEntryTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(","); }
    void TearDown() override { SetDecimalSeparator("."); }

    // Returns a copy of the fault, so that a test can look at both kind and message.
    static CalcFault FaultOf(const std::string& text, MinusRule minus)
    {
        try {
            ReadEntry(FakeText(text), "0", minus);
        } catch (const CalcFault& fault) {
            return fault;
        }
        // The failure recorded here is what fails the test: the placeholder returned next has kind
        // Conversion and would satisfy a check of the kind alone.
        ADD_FAILURE() << "no fault for '" << text << "'";
        return CalcFault::Conversion("");
    }
};

TEST_F(ReadEntryTest, EmptyTextTakesTheDefault)
{
    EXPECT_EQ(ReadEntry(FakeText(""), "0", MinusRule::No), 0);
    EXPECT_EQ(ReadEntry(FakeText(""), "1", MinusRule::Yes), 1);
}

TEST_F(ReadEntryTest, LoneMinusReadsAsZeroOnlyUnderTheMinusRule)
{
    // The table above rejects "-" as a number, so this zero comes from the minus rule and not from
    // the conversion.
    EXPECT_EQ(ReadEntry(FakeText("-"), "0", MinusRule::Yes), 0);
    const CalcFault fault = FaultOf("-", MinusRule::No);
    EXPECT_EQ(fault.Kind(), FaultKind::Conversion);
    EXPECT_STREQ(fault.what(), "'-' ist kein gültiger Fließkommawert");
    // Only the exact text "-" is mapped.
    EXPECT_STREQ(FaultOf(" -", MinusRule::Yes).what(), "' -' ist kein gültiger Fließkommawert");
}

TEST_F(ReadEntryTest, MessageQuotesTheTextAsIs)
{
    // A single space is not an empty text: the default does not apply, and the message keeps the
    // space.
    EXPECT_STREQ(FaultOf(" ", MinusRule::Yes).what(), "' ' ist kein gültiger Fließkommawert");
    EXPECT_STREQ(FaultOf("abc", MinusRule::No).what(), "'abc' ist kein gültiger Fließkommawert");
}

TEST_F(ReadEntryTest, StoresTheValue)
{
    // The result is narrower than a converted value: 0.001 is 0x1.0624dd2f1a9f…p-10, and the
    // expected number stops after 1a. Comparing with 0.001L would fail.
    EXPECT_EQ(ReadEntry(FakeText("0,001"), "0", MinusRule::No), 0x1.0624dd2f1ap-10L);
    // ConvertText gives a nonzero 1e-45 for this text; stored, it is too small and becomes 0
    // without a fault.
    EXPECT_EQ(ReadEntry(FakeText("1E-45"), "0", MinusRule::No), 0);
    EXPECT_EQ(FaultOf("1E39", MinusRule::No).Kind(), FaultKind::Overflow);
    EXPECT_EQ(FaultOf("-1E39", MinusRule::No).Kind(), FaultKind::Overflow);
    // This text already fails to convert, so the kind is Conversion, whereas 1E39 converts and
    // overflows only when stored.
    EXPECT_EQ(FaultOf("1E5000", MinusRule::No).Kind(), FaultKind::Conversion);
}

TEST_F(ReadEntryTest, FollowsTheSeparatorOfTheLocale)
{
    EXPECT_EQ(ReadEntry(FakeText("1,5"), "0", MinusRule::No), 1.5L);
    EXPECT_EQ(FaultOf("1.5", MinusRule::No).Kind(), FaultKind::Conversion);
    // Changing the separator mid-test shows that it is looked up at each read; TearDown restores
    // the point whatever a test leaves behind.
    SetDecimalSeparator(".");
    EXPECT_EQ(ReadEntry(FakeText("1.5"), "0", MinusRule::No), 1.5L);
    SetDecimalSeparator("");  // a locale that names none means "."
    EXPECT_EQ(DecimalSeparator(), ".");
}

}  // namespace
}  // namespace peg
