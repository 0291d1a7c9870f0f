// The number carrier and the checked arithmetic.
#include <cmath>

#include <gtest/gtest.h>

#include "core/fault.h"
#include "core/number.h"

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

INSTANTIATE_TEST_SUITE_P(
    Carrier, StoreRounding,
    ::testing::Values(StoreCase{1, 1}, StoreCase{1 + 0x1p-40L, 1 + 0x1p-39L}, StoreCase{-(1 + 0x1p-40L), -(1 + 0x1p-39L)},
                      StoreCase{1 + 0x1p-41L, 1}, StoreCase{1 + 0x1p-40L - 0x1p-60L, 1},
                      StoreCase{1.5L + 3 * 0x1p-41L, 1.5L + 0x1p-39L},
                      // The decades: nearest 64-bit value, then 40 bits.
                      StoreCase{0.001L, 0x1.0624dd2f1ap-10L}, StoreCase{1e-6L, 0x1.0c6f7a0b5ep-20L},
                      StoreCase{1e-9L, 0x1.12e0be826ep-30L}, StoreCase{0.01L, 0x1.47ae147ae2p-7L},
                      // Below 2^-128 the carrier holds 0; rounding comes first.
                      StoreCase{0x1p-128L, 0x1p-128L}, StoreCase{0x1p-129L, 0}, StoreCase{-0x1p-129L, 0},
                      StoreCase{(1 - 0x1p-41L) * 0x1p-128L, 0x1p-128L}, StoreCase{(2 - 0x1p-39L) * 0x1p126L, (2 - 0x1p-39L) * 0x1p126L}));

TEST(Store, DecadesLieWhereTheLaddersNeedThem)
{
    EXPECT_LT(Store(0.001L), 0.001L);
    EXPECT_LT(Store(1e-6L), 1e-6L);
    EXPECT_GT(Store(1e-9L), 1e-9L);
}

TEST(Store, HasNoNegativeZero)
{
    EXPECT_FALSE(std::signbit(Store(-0.0L)));
    EXPECT_FALSE(std::signbit(Store(-0x1p-140L)));
}

FaultKind KindOf(Real (*op)(Real), Real x)
{
    try {
        op(x);
    } catch (const CalcFault& fault) {
        return fault.kind();
    }
    ADD_FAILURE() << "no fault for " << static_cast<double>(x);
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
    EXPECT_EQ(Ln10(), std::log(10.0L));
    EXPECT_EQ(Log10(1000), std::log(1000.0L) / std::log(10.0L));
}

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
