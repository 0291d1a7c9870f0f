// SPDX-License-Identifier: GPL-3.0-or-later
// The integer ln, exp and square root against GNU MPFR rounding to the x87
// format (the slow path), over large seeded sets across the whole range and
// over the places where such code goes wrong: powers of two, next to 1, the
// ends of exp's range, and results next to a rounding boundary, which the fast
// path must leave to the slow one.
#include <cstdint>  // before mpfr.h, for its intmax_t functions

#include <mpfr.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/elementary.h"
#include "core/fault.h"
#include "core/mpfr_real.h"
#include "core/number.h"
#include "real_text.h"

namespace peg {
namespace {

constexpr std::uint64_t kLead = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// f(x) correctly rounded to the x87 format by MPFR.
Real ByMpfr(MpfrFunction f, Real x)
{
    const ExtendedRange range;
    MPFR_DECL_INIT(in, 64);
    MPFR_DECL_INIT(out, 64);
    SetExact(in, x);
    return RoundedToReal(out, f(out, in, MPFR_RNDN));
}

Real Bits(std::uint16_t signExponent, std::uint64_t significand) { return RealOf({signExponent, significand}); }

Real Infinity() { return Bits(0x7fff, kLead); }

bool IsNormal(Real x)
{
    const int exponent = BitsOf(x).signExponent & 0x7fff;
    return exponent != 0 && exponent != 0x7fff;
}

// Exp with its overflow fault read as +∞, which is MPFR's answer there.
Real ExpOrInfinity(Real x)
{
    try {
        return Exp(x);
    } catch (const CalcFault& fault) {
        if (fault.Kind() != FaultKind::Overflow)
            throw;
        return Infinity();
    }
}

// Counts the cases and the ones the fast path left open, and keeps the first
// few wrong results for the failure message.
class Tally {
public:
    // The fast result, where there is one, and the public function's result
    // must both be MPFR's; the fast path must also stay away from results that
    // are not normal.
    void Check(Real x, std::optional<Real> fast, Real result, Real reference)
    {
        ++cases_;
        if (fast && BitsText(*fast) != BitsText(reference))
            Wrong("fast", x, *fast, reference);
        if (BitsText(result) != BitsText(reference))
            Wrong("public", x, result, reference);
        if (!fast && IsNormal(reference))
            ++undecided_;
    }

    void ExpectCorrect() const
    {
        EXPECT_EQ(wrong_, 0) << first_;
        std::printf("%d cases, %d left to MPFR\n", cases_, undecided_);
    }
    int Cases() const { return cases_; }
    int Undecided() const { return undecided_; }

private:
    void Wrong(const char* path, Real x, Real got, Real reference)
    {
        if (++wrong_ <= 10)
            first_ +=
                std::string(path) + " " + BitsText(x) + " -> " + BitsText(got) + ", MPFR " + BitsText(reference) + "\n";
    }

    int cases_ = 0;
    int undecided_ = 0;
    int wrong_ = 0;
    std::string first_;
};

void CheckLn(Tally& tally, Real x) { tally.Check(x, FastLn(x), Ln(x), ByMpfr(mpfr_log, x)); }

void CheckExp(Tally& tally, Real x) { tally.Check(x, FastExp(x), ExpOrInfinity(x), ByMpfr(mpfr_exp, x)); }

// x, and n neighbours on each side, stepping the significand within its binade.
std::vector<Real> Around(Real x, int n)
{
    const RealBits bits = BitsOf(x);
    std::vector<Real> values;
    for (int i = -n; i <= n; ++i)
        values.push_back(Bits(bits.signExponent, bits.significand + static_cast<std::uint64_t>(i)));
    return values;
}

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t Next() { return engine_(); }
    std::uint64_t Below(std::uint64_t n) { return engine_() % n; }
    std::uint64_t Significand() { return engine_() | kLead; }
    // A random significand over a random binary exponent in [low, high]
    // (biased), subnormal at 0.
    Real Positive(int low, int high)
    {
        const auto exponent = static_cast<std::uint16_t>(low + static_cast<int>(Below(high - low + 1)));
        if (exponent == 0)
            return Bits(0, (engine_() & ~kLead) >> Below(63) | 1);
        return Bits(exponent, Significand());
    }
    Real Signed(int low, int high)
    {
        const Real x = Positive(low, high);
        return Below(2) == 0 ? x : -x;
    }

private:
    std::mt19937_64 engine_;
};

// At most one in ten thousand random results may take the slow path; the
// bound leaves about one in 2^35 undecided.
void ExpectMostlyFast(const Tally& tally) { EXPECT_LT(tally.Undecided(), tally.Cases() / 10000 + 1); }

TEST(FastLn, AgreesWithMpfrOverTheWholeRange)
{
    Random random(20250601);
    Tally tally;
    for (int i = 0; i < 500000; ++i)
        CheckLn(tally, random.Positive(0, 0x7ffe));
    // Near 1, where ln x is small and the reduction must not cancel: [0.5, 2),
    // and 1 + d · 2^-63 and 1 − d · 2^-64 for d of every length.
    for (int i = 0; i < 250000; ++i)
        CheckLn(tally, random.Positive(0x3ffe, 0x3fff));
    for (int i = 0; i < 125000; ++i) {
        const std::uint64_t d = (random.Next() >> 1 >> random.Below(63)) | 1;
        CheckLn(tally, Bits(0x3fff, kLead | d));
        CheckLn(tally, Bits(0x3ffe, 0 - d));
    }
    tally.ExpectCorrect();
    ExpectMostlyFast(tally);
}

TEST(FastLn, AgreesWithMpfrOnPowersOfTwoAndNextToOne)
{
    Tally tally;
    for (int exponent = 1; exponent < 0x7fff; ++exponent)
        CheckLn(tally, Bits(static_cast<std::uint16_t>(exponent), kLead));
    for (int shift = 0; shift < 63; ++shift)
        CheckLn(tally, Bits(0, kLead >> (shift + 1)));  // the subnormal powers of two
    for (std::uint64_t k = 1; k <= 2000; ++k) {
        CheckLn(tally, Bits(0x3fff, kLead + k));  // 1 + k ulp
        CheckLn(tally, Bits(0x3ffe, 0 - k));      // 1 − k ulp
    }
    // Where the reduction switches between m and m/2 (√2), and the extremes.
    for (const Real x : Around(Bits(0x3fff, 0xb504f333f9de6484), 1000))
        CheckLn(tally, x);
    for (const Real x : {Bits(0x7ffe, kAllOnes), Bits(1, kLead), Bits(0, 1), Bits(0, kAllOnes >> 1)})
        CheckLn(tally, x);
    // Next to 1 many results lie next to a midpoint (ln(1 − k · 2^-64) for
    // k = 2, 12, 40, 56, 144, …): the slow path decides those.
    tally.ExpectCorrect();
}

TEST(FastLn, OfOneIsExactlyZero)
{
    const std::optional<Real> zero = FastLn(1);
    ASSERT_TRUE(zero);
    EXPECT_EQ(BitsText(*zero), "0000:0000000000000000");
}

TEST(FastExp, AgreesWithMpfrAcrossTheRange)
{
    Random random(20250602);
    Tally tally;
    // Binary exponents from 2^-70 to 2^13, |x| up to 11400.
    for (int i = 0; i < 400000;) {
        const Real x = random.Signed(16383 - 70, 16383 + 13);
        if (x > 11400 || x < -11400)
            continue;
        CheckExp(tally, x);
        ++i;
    }
    // Evenly over [−11400, 11400], on 50 fractional bits.
    const Real step = Bits(16383 - 50, kLead);
    const std::uint64_t span = std::uint64_t{11400} << 51;
    for (int i = 0; i < 300000; ++i)
        CheckExp(tally,
                 Real(static_cast<std::int64_t>(random.Below(span + 1)) - static_cast<std::int64_t>(span / 2)) * step);
    // Tiny arguments down to the smallest subnormal: exp x rounds to 1, or
    // just below it.
    for (int i = 0; i < 300000; ++i)
        CheckExp(tally, random.Signed(0, 16383 - 71));
    tally.ExpectCorrect();
    ExpectMostlyFast(tally);
}

TEST(FastExp, AgreesWithMpfrAtTheEndsOfTheRange)
{
    Tally tally;
    // ln of the largest finite number, of the smallest normal one and of the
    // smallest subnormal one: beyond the first exp overflows, below the
    // second it is subnormal, below the third 0.
    for (const Real limit : {Bits(0x7ffe, kAllOnes), Bits(1, kLead), Bits(0, 1)})
        for (const Real x : Around(ByMpfr(mpfr_log, limit), 300))
            CheckExp(tally, x);
    for (const Real x : {Real(11356), Real(11357), Real(-11355), Real(-11356), Real(-11399), Real(-11400)})
        CheckExp(tally, x);
    // ±2^-k and the largest number below it, for every k.
    for (int exponent = 0x3ffe; exponent >= 1; --exponent)
        for (const std::uint64_t significand : {kLead, kAllOnes})
            for (const std::uint16_t sign : {0, 0x8000})
                CheckExp(tally, Bits(static_cast<std::uint16_t>(sign | exponent), significand));
    tally.ExpectCorrect();
}

// Results next to a rounding boundary, worked out by hand and checked with
// Python's decimal module at 200 digits. e^x = 1 + x + x²/2 + …: e^(2^-64)
// lies 2^-129 above the midpoint 1 + 2^-64 of 1 and 1 + 2^-63; one unit below
// 2^-64 it lies below it. e^(-2^-65) lies 2^-131 above the midpoint 1 − 2^-65
// of 1 − 2^-64 and 1, and goes up to 1; one unit further below 1 it goes
// down. ln(1 − 2^-63) = −(2^-63 + 2^-127 + 2^-189/3 + …): just beyond the
// midpoint 2^-63 + 2^-127 of 2^-63 and 2^-63 + 2^-126, so it rounds away
// from the even neighbour 2^-63. Likewise ln(1 + 6 · 2^-63) and
// ln(1 − 12 · 2^-64), whose x²/2 terms are 4.5 units of the result. The fast
// path cannot decide these; the slow one must.
struct HardCase {
    bool ln;
    RealBits in;
    const char* out;
};

class NextToABoundary : public ::testing::TestWithParam<HardCase> {};

TEST_P(NextToABoundary, GoesToTheSlowPathAndComesOutRight)
{
    const Real x = RealOf(GetParam().in);
    EXPECT_FALSE(GetParam().ln ? FastLn(x) : FastExp(x));
    EXPECT_EQ(BitsText(GetParam().ln ? Ln(x) : Exp(x)), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Elementary, NextToABoundary,
    ::testing::Values(HardCase{false, {0x3fbf, kLead}, "3fff:8000000000000001"},           // e^(2^-64)
                      HardCase{false, {0x3fbe, kAllOnes}, "3fff:8000000000000000"},        // e^(2^-64 − 2^-128)
                      HardCase{false, {0xbfbe, kLead}, "3fff:8000000000000000"},           // e^(−2^-65)
                      HardCase{false, {0xbfbe, kLead + 1}, "3ffe:ffffffffffffffff"},       // e^(−2^-65 − 2^-128)
                      HardCase{true, {0x3ffe, kAllOnes - 1}, "bfc0:8000000000000001"},     // ln(1 − 2^-63)
                      HardCase{true, {0x3fff, kLead + 6}, "3fc2:bffffffffffffffc"},        // ln(1 + 6 · 2^-63)
                      HardCase{true, {0x3ffe, kAllOnes - 11}, "bfc2:c000000000000005"}));  // ln(1 − 12 · 2^-64)

// The fast path decides ordinary arguments; the expected values are the
// nearest 64-bit numbers to the exact results, from Python's decimal module.
TEST(FastPath, DecidesOrdinaryArguments)
{
    const auto text = [](std::optional<Real> x) { return x ? BitsText(*x) : std::string("undecided"); };
    EXPECT_EQ(text(FastLn(10)), "4000:935d8dddaaa8ac17");
    EXPECT_EQ(text(FastLn(2)), "3ffe:b17217f7d1cf79ac");
    EXPECT_EQ(text(FastLn(Bits(0x3ff5, 0x83126e978d4fdf3b))), "c001:dd0c54cc7ffd0222");  // ln 0.001
    EXPECT_EQ(text(FastLn(Bits(0x3fff, kLead + 1))), "3fbf:ffffffffffffffff");           // ln(1 + 2^-63)
    EXPECT_EQ(text(FastExp(1)), "4000:adf85458a2bb4a9b");
    EXPECT_EQ(text(FastExp(-1)), "3ffd:bc5ab1b16779be35");
}

TEST(FastPath, LeavesFaultsAndOtherRangesToTheSlowPath)
{
    EXPECT_FALSE(FastLn(0));
    EXPECT_FALSE(FastLn(-1));
    EXPECT_FALSE(FastLn(Infinity()));
    EXPECT_FALSE(FastExp(0));  // e^0 = 1 is exact either way
    EXPECT_FALSE(FastExp(12000));
    EXPECT_FALSE(FastExp(-11390));  // subnormal
    EXPECT_FALSE(FastExp(Infinity()));
}

TEST(ExactSqrt, AgreesWithMpfr)
{
    Random random(20250603);
    int wrong = 0;
    const auto check = [&wrong](Real x) {
        const Real reference = ByMpfr(mpfr_sqrt, x);
        if (BitsText(ExactSqrt(x)) != BitsText(reference) || BitsText(Sqrt(x)) != BitsText(reference)) {
            EXPECT_LE(++wrong, 10) << BitsText(x) << " -> " << BitsText(ExactSqrt(x)) << ", MPFR "
                                   << BitsText(reference);
        }
    };
    for (int i = 0; i < 200000; ++i)
        check(random.Positive(0, 0x7ffe));
    // Square roots next to the midpoint between two 64-bit numbers: for a
    // root y (64 bits) the two multiples of 2^63 or 2^64 on either side of
    // y² + y, whose roots lie within a quarter unit of y + 1/2.
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t y = random.Significand() & ~std::uint64_t{1};  // keeps y + 1 below 2^64
        using U128 = unsigned __int128;
        const U128 middle = U128{y} * y + y;
        const bool upper = middle >> 127 != 0;  // y² + y in [2^127, 2^128): the significand is N / 2^64
        const auto m = static_cast<std::uint64_t>(middle >> (upper ? 64 : 63));
        const auto exponent = static_cast<std::uint16_t>(upper ? 0x4000 : 0x3fff);
        check(Bits(exponent, m));
        if (m != kAllOnes)
            check(Bits(exponent, m + 1));
    }
    EXPECT_EQ(wrong, 0);
}

TEST(ExactSqrt, OfSquaresIsExact)
{
    Random random(20250604);
    for (int i = 0; i < 10000; ++i) {
        const std::uint64_t y = random.Next() >> 32 | std::uint64_t{1} << 31;  // 32 bits: y² is exact
        const int scale = static_cast<int>(random.Below(16000)) - 8000;
        const Real power = Bits(static_cast<std::uint16_t>(16383 + scale), kLead);
        const Real square = Bits(static_cast<std::uint16_t>(16383 + 2 * scale), kLead);
        ASSERT_EQ(BitsText(ExactSqrt(Real(y * y) * square)), BitsText(Real(y) * power)) << y << " " << scale;
    }
}

// √(1 + 2^-63) = 1 + 2^-64 − 2^-129 + …, just below the midpoint of 1 and
// 1 + 2^-63; √(1 − 2^-64) = 1 − 2^-65 − 2^-131 − …, just below the midpoint
// of 1 − 2^-64 and 1. Both round down.
TEST(ExactSqrt, RoundsJustBelowAMidpointDown)
{
    EXPECT_EQ(BitsText(ExactSqrt(Bits(0x3fff, kLead + 1))), "3fff:8000000000000000");
    EXPECT_EQ(BitsText(ExactSqrt(Bits(0x3ffe, kAllOnes))), "3ffe:ffffffffffffffff");
    EXPECT_EQ(BitsText(ExactSqrt(Bits(0x3fff, kLead))), "3fff:8000000000000000");
    EXPECT_EQ(BitsText(ExactSqrt(Bits(0x4000, kLead))), "3fff:b504f333f9de6484");     // √2
    EXPECT_EQ(BitsText(ExactSqrt(Bits(0, 1))), "1fe0:b504f333f9de6484");              // √(2^-16445)
    EXPECT_EQ(BitsText(ExactSqrt(Bits(0x7ffe, kAllOnes))), "5ffe:ffffffffffffffff");  // √ of the largest
    EXPECT_EQ(BitsText(ExactSqrt(Bits(0x8000, 0))), "8000:0000000000000000");         // −0
}

}  // namespace
}  // namespace peg
