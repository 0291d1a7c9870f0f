// SPDX-License-Identifier: GPL-3.0-or-later
// The number carrier and the checked arithmetic.
#include <gtest/gtest.h>

#include "core/fault.h"
#include "core/number.h"
#include "real_text.h"

namespace peg {
namespace {

struct StoreCase {
    Real in;
    Real stored;
};

// Expected values worked out by hand in binary: 40 significant bits, halves
// away from zero (ties-to-even would keep 1 + 2^-40 at 1).
class StoreRounding : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreRounding, RoundsToFortyBits) { EXPECT_EQ(Store(GetParam().in), GetParam().stored); }

INSTANTIATE_TEST_SUITE_P(Carrier, StoreRounding,
                         ::testing::Values(StoreCase{1, 1}, StoreCase{1 + 0x1p-40L, 1 + 0x1p-39L},
                                           StoreCase{-(1 + 0x1p-40L), -(1 + 0x1p-39L)}, StoreCase{1 + 0x1p-41L, 1},
                                           StoreCase{1 + 0x1p-40L - 0x1p-60L, 1},
                                           StoreCase{1.5L + 3 * 0x1p-41L, 1.5L + 0x1p-39L},
                                           // The decades: nearest 64-bit value, then 40 bits.
                                           StoreCase{0.001L, 0x1.0624dd2f1ap-10L},
                                           StoreCase{1e-6L, 0x1.0c6f7a0b5ep-20L}, StoreCase{1e-9L, 0x1.12e0be826ep-30L},
                                           StoreCase{0.01L, 0x1.47ae147ae2p-7L},
                                           // Below 2^-128 the carrier holds 0; rounding comes first.
                                           StoreCase{0x1p-128L, 0x1p-128L}, StoreCase{0x1p-129L, 0},
                                           StoreCase{-0x1p-129L, 0}, StoreCase{(1 - 0x1p-41L) * 0x1p-128L, 0x1p-128L},
                                           StoreCase{(2 - 0x1p-39L) * 0x1p126L, (2 - 0x1p-39L) * 0x1p126L}));

TEST(Store, DecadesLieWhereTheLaddersNeedThem)
{
    EXPECT_LT(Store(0.001L), 0.001L);
    EXPECT_LT(Store(1e-6L), 1e-6L);
    EXPECT_GT(Store(1e-9L), 1e-9L);
}

TEST(Store, HasNoNegativeZero)
{
    EXPECT_EQ(BitsOf(Store(-0.0L)).signExponent, 0);
    EXPECT_EQ(BitsOf(Store(-0x1p-140L)).signExponent, 0);
}

FaultKind KindOf(Real (*op)(Real), Real x)
{
    try {
        op(x);
    } catch (const CalcFault& fault) {
        return fault.Kind();
    }
    ADD_FAILURE() << "no fault for " << BitsText(x);
    return FaultKind::Conversion;
}

TEST(Store, OverflowsFromTwoToThe127)
{
    EXPECT_EQ(KindOf(Store, 0x1p127L), FaultKind::Overflow);
    EXPECT_EQ(KindOf(Store, -0x1p127L), FaultKind::Overflow);
    EXPECT_EQ(KindOf(Store, (2 - 0x1p-41L) * 0x1p126L), FaultKind::Overflow);  // rounds up to 2^127
    EXPECT_EQ(KindOf(Store, 1e39L), FaultKind::Overflow);
}

TEST(CheckedArithmetic, RaisesTheRightKind)
{
    EXPECT_EQ(KindOf([](Real x) { return Div(x, 0); }, 1), FaultKind::DivisionByZero);
    EXPECT_EQ(KindOf([](Real x) { return Div(x, 0); }, -1), FaultKind::DivisionByZero);
    EXPECT_EQ(KindOf([](Real x) { return Div(x, 0); }, 0), FaultKind::InvalidOperation);
    EXPECT_EQ(KindOf([](Real x) { return Div(x, 0x1p-16000L); }, 0x1p16000L), FaultKind::Overflow);
    EXPECT_EQ(KindOf(Ln, 0), FaultKind::DivisionByZero);
    EXPECT_EQ(KindOf(Ln, -1), FaultKind::InvalidOperation);
    EXPECT_EQ(KindOf(Log10, 0), FaultKind::DivisionByZero);
    EXPECT_EQ(KindOf(Sqrt, -1), FaultKind::InvalidOperation);
    EXPECT_EQ(KindOf(Exp, 12000), FaultKind::Overflow);
}

TEST(CheckedArithmetic, ComputesInExtendedPrecision)
{
    EXPECT_EQ(Div(1, 4), 0.25L);
    EXPECT_EQ(Exp(0), 1);
    EXPECT_EQ(Exp(-20000), 0);  // underflow is no fault
    EXPECT_EQ(Sqrt(2500), 50);
    EXPECT_EQ(Log10(1), 0);
    EXPECT_EQ(Log10(1000), 3);  // ln(1000) and ln(10) rounded first; their quotient happens to be 3
    EXPECT_EQ(BitsText(Sqrt(2)), "3fff:b504f333f9de6484");
}

// ln and exp correctly rounded to 64 bits: the nearest 64-bit value to the
// exact result, worked out with Python's decimal module at 60 digits, given as
// x87 bits (sign and biased exponent : significand).
struct Rounded {
    RealBits in;
    RealBits out;
};

class CorrectlyRounded : public ::testing::TestWithParam<Rounded> {};

TEST_P(CorrectlyRounded, Ln) { EXPECT_EQ(BitsText(Ln(RealOf(GetParam().in))), BitsText(RealOf(GetParam().out))); }

INSTANTIATE_TEST_SUITE_P(
    Constants, CorrectlyRounded,
    ::testing::Values(Rounded{{0x4002, 0xa000000000000000}, {0x4000, 0x935d8dddaaa8ac17}},    // ln 10
                      Rounded{{0x4000, 0x8000000000000000}, {0x3ffe, 0xb17217f7d1cf79ac}},    // ln 2
                      Rounded{{0x3ff5, 0x83126e978d4fdf3b}, {0xc001, 0xdd0c54cc7ffd0222}}));  // ln 0.001L

TEST(CorrectlyRounded, Exp)
{
    EXPECT_EQ(BitsText(Exp(1)), "4000:adf85458a2bb4a9b");
    EXPECT_EQ(BitsText(Exp(-1)), "3ffd:bc5ab1b16779be35");
    // 10^0.5 as the decibel formulas form it: exp(ln(10) · 0.5).
    EXPECT_EQ(BitsText(Exp(Ln10() * 0.5L)), "4000:ca62c1d6d2da9490");
    // 10^(a/20) for a return loss of 1E-20 dB is 1 + 1.15e-21, which is exactly
    // 1 at 64 bits: s = (t + 1) / (t − 1) is then a division by zero.
    EXPECT_EQ(Exp(Store(1e-20L) / 20 * Ln10()), 1);
    // Gradual underflow: e^-11390 has only 13 bits left above 2^-16445.
    EXPECT_EQ(BitsText(Exp(-11390)), "0000:0000000000001a0e");
}

TEST(CorrectlyRounded, Ln10IsLnOf10) { EXPECT_EQ(BitsText(Ln10()), "4000:935d8dddaaa8ac17"); }

TEST(FaultMessages, AreTheGermanTexts)
{
    EXPECT_STREQ(CalcFault::Arithmetic(FaultKind::DivisionByZero).what(), "Fließkommadivision durch Null");
    EXPECT_STREQ(CalcFault::Arithmetic(FaultKind::InvalidOperation).what(), "Fehler bei Fließkommaoperation");
    EXPECT_STREQ(CalcFault::Arithmetic(FaultKind::Overflow).what(), "Überlauf bei Fließkommaoperation");
    EXPECT_STREQ(CalcFault::Conversion("1a").what(), "'1a' ist kein gültiger Fließkommawert");
}

TEST(FaultBoxText, AppendsAFullStopAfterCharactersAboveTheDot)
{
    EXPECT_EQ(FaultBoxText("Fließkommadivision durch Null"), "Fließkommadivision durch Null.");
    EXPECT_EQ(FaultBoxText("'-' ist kein gültiger Fließkommawert"), "'-' ist kein gültiger Fließkommawert.");
    EXPECT_EQ(FaultBoxText("Fertig."), "Fertig.");
    EXPECT_EQ(FaultBoxText("Halt!"), "Halt!");
    EXPECT_EQ(FaultBoxText(""), "");
}

}  // namespace
}  // namespace peg
