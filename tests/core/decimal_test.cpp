// SPDX-License-Identifier: GPL-3.0-or-later
// The integer decimal conversions against GNU MPFR (the slow path they stand
// in for) over large seeded sets reaching past the ends of the fast range,
// exact ties and their neighbours, carries into a new digit and powers of ten;
// the hand cases' expected values come from Python's decimal and fractions
// modules.
#include <cstdint>  // before mpfr.h, for its intmax_t functions

#include <mpfr.h>

#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/decimal.h"
#include "core/entry.h"
#include "core/mpfr_real.h"
#include "core/separator.h"
#include "core/text.h"
#include "real_text.h"

namespace peg {
namespace {

using U128 = unsigned __int128;

constexpr std::uint64_t kLead = std::uint64_t{1} << 63;

Real Bits(std::uint16_t signExponent, std::uint64_t significand) { return RealOf({signExponent, significand}); }

// 2^k, exactly.
Real Power2(int k) { return Bits(static_cast<std::uint16_t>(kRealBias + k), kLead); }

std::string Text(Decimal18 d) { return std::to_string(d.digits) + "e" + std::to_string(d.exponent); }

std::string Text(std::optional<Decimal18> d) { return d ? Text(*d) : "none"; }

// The 18 significant digits of a > 0 as MPFR gives them, as digits · 10^exponent.
std::string Significant18ByMpfr(Real a)
{
    MPFR_DECL_INIT(value, 64);
    SetExact(value, a);
    char digits[18 + 2];
    mpfr_exp_t point = 0;
    mpfr_get_str(digits, &point, 10, 18, value, MPFR_RNDN);
    return std::string(digits) + "e" + std::to_string(point - 18);
}

std::uint64_t Decimals17ByMpfr(Real a)
{
    MPFR_DECL_INIT(scaled, 128);
    SetExact(scaled, a);
    mpfr_mul_ui(scaled, scaled, 1000000000, MPFR_RNDN);
    mpfr_mul_ui(scaled, scaled, 100000000, MPFR_RNDN);
    mpfr_roundeven(scaled, scaled);
    return mpfr_get_uj(scaled, MPFR_RNDN);
}

Real ParseByMpfr(const std::string& normal)
{
    const ExtendedRange range;
    MPFR_DECL_INIT(value, 64);
    return RoundedToReal(value, mpfr_strtofr(value, normal.c_str(), nullptr, 10, MPFR_RNDN));
}

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t Next() { return engine_(); }
    std::uint64_t Below(std::uint64_t n) { return engine_() % n; }
    // A random significand over a random binary exponent in [low, high].
    Real Positive(int low, int high)
    {
        return Power2(low + static_cast<int>(Below(high - low + 1))) * Bits(kRealBias, engine_() | kLead);
    }

private:
    std::mt19937_64 engine_;
};

bool Same(Real x, Real y)
{
    const RealBits a = BitsOf(x);
    const RealBits b = BitsOf(y);
    return a.signExponent == b.signExponent && a.significand == b.significand;
}

// Counts the cases, the fast ones and the wrong ones, and keeps the first few
// wrong ones, as describe() gives them, for the failure message.
struct Tally {
    int cases = 0;
    int fast = 0;
    int wrong = 0;
    std::string first;

    template <class Describe>
    void Check(bool isFast, bool right, Describe describe)
    {
        ++cases;
        fast += isFast ? 1 : 0;
        if (!right && ++wrong <= 10)
            first += describe() + "\n";
    }
};

TEST(FastSignificant18, AgreesWithMpfr)
{
    Random random(20250701);
    Tally tally;
    int missed = 0;  // left to MPFR within [2^-33, 2^153), where the fast path must decide
    const auto check = [&](Real a) {
        const std::optional<Decimal18> fast = FastSignificant18(a);
        if (!fast) {
            ++tally.cases;
            missed += a >= Power2(-33) && a < Power2(153) ? 1 : 0;
            return;
        }
        const std::string reference = Significant18ByMpfr(a);
        tally.Check(true, Text(*fast) == reference,
                    [&] { return BitsText(a) + " -> " + Text(*fast) + ", MPFR " + reference; });
    };
    for (int i = 0; i < 800000; ++i)
        check(random.Positive(-40, 165));
    // Exact ties at the 18th digit: D + 1/2 with 18 digits, times 10^-j, is
    // u · 2^-(j+1) for an odd u with 5^j · u = 2D + 1. And integers of 19
    // digits ending in 5.
    std::uint64_t power5 = 1;
    for (int j = 0; j <= 25; ++j, power5 *= 5) {
        const std::uint64_t low = (200000000000000001 + power5 - 1) / power5 | 1;
        const std::uint64_t high = 2000000000000000000 / power5;
        for (int i = 0; i < 4000; ++i)
            check(Real(low + 2 * random.Below((high - low) / 2)) * Power2(-(j + 1)));
    }
    for (int i = 0; i < 100000; ++i)
        check(Real(1000000000000000005 + 10 * random.Below(800000000000000000)));
    EXPECT_EQ(tally.wrong, 0) << tally.first;
    EXPECT_EQ(missed, 0);
    EXPECT_GT(tally.fast, tally.cases / 2);
}

TEST(ExactDecimals17, AgreesWithMpfr)
{
    Random random(20250702);
    Tally tally;
    const auto check = [&](Real a) {
        const std::uint64_t got = ExactDecimals17(a);
        const std::uint64_t reference = Decimals17ByMpfr(a);
        tally.Check(true, got == reference,
                    [&] { return BitsText(a) + " -> " + std::to_string(got) + ", MPFR " + std::to_string(reference); });
    };
    for (int i = 0; i < 800000;) {
        const Real a = random.Positive(-130, 3);
        if (a < 10) {
            check(a);
            ++i;
        }
    }
    // u · 2^-18 for an odd u is an exact tie: its 10^17 multiple is u · 5^17 / 2.
    for (int i = 0; i < 200000; ++i)
        check(Real(2 * random.Below(5 << 18) + 1) * Power2(-18));
    for (const Real a : {Bits(0, 1), Bits(0, kLead - 1), Bits(1, kLead), Real(0), Bits(0x4002, ~std::uint64_t{0})})
        check(a);
    EXPECT_EQ(tally.wrong, 0) << tally.first;
}

// A number text as ConvertText normalises it: digits with the point anywhere
// (or none), an exponent or none.
std::string RandomText(Random& random)
{
    std::string text = random.Below(2) == 0 ? "" : "-";
    const int length = 1 + static_cast<int>(random.Below(22));
    const int point = static_cast<int>(random.Below(length + 2)) - 1;  // -1: no point
    for (int i = 0; i < length; ++i) {
        if (i == point)
            text += '.';
        text += static_cast<char>('0' + random.Below(10));
    }
    if (point == length)
        text += '.';
    if (random.Below(4) != 0) {
        const int exponent = static_cast<int>(random.Below(81)) - 40;
        text += exponent < 0 ? "e-" : "e+";
        text += std::to_string(exponent < 0 ? -exponent : exponent);
    }
    return text;
}

TEST(FastParseNormalised, AgreesWithMpfr)
{
    Random random(20250703);
    Tally tally;
    const auto check = [&](const std::string& text) {
        const std::optional<Real> fast = FastParseNormalised(text);
        const Real reference = ParseByMpfr(text);
        tally.Check(fast.has_value(), !fast || Same(*fast, reference),
                    [&] { return text + " -> " + BitsText(*fast) + ", MPFR " + BitsText(reference); });
        // The public path, beyond the range (none) too.
        const std::optional<Real> converted = ConvertText(text, ".");
        tally.Check(false, converted ? Same(*converted, reference) : IsInfinite(reference), [&] {
            return text + " converts to " + (converted ? BitsText(*converted) : "none") + ", MPFR " +
                   BitsText(reference);
        });
    };
    for (int i = 0; i < 1000000; ++i)
        check(RandomText(random));
    // Ties: t · 5^q with an odd t, between 2^64 and 2^65, is the midpoint of
    // two 64-bit numbers; so is t · 10^q, written "te<q>". And one step in the
    // last digit to either side.
    std::uint64_t power5 = 5;
    for (int q = 1; q <= 27; ++q, power5 *= 5) {
        const U128 low = (U128{1} << 64) / power5 + 1;
        const U128 high = (U128{1} << 65) / power5;
        for (int i = 0; i < 2000; ++i) {
            const auto t = static_cast<std::uint64_t>(low + random.Below(static_cast<std::uint64_t>(high - low))) | 1;
            for (const std::uint64_t d : {t - 1, t, t + 1})
                check(std::to_string(d) + "e" + std::to_string(q));
        }
    }
    EXPECT_EQ(tally.wrong, 0) << tally.first;
    EXPECT_GT(tally.fast, tally.cases / 6);  // every second check above is the public path
}

struct Significant18Case {
    RealBits in;
    const char* out;
};

// Exact ties at the 18th digit go to the even digit; 9…9.5 carries into a
// new leading digit. Expected values: Python's Decimal at 18 digits,
// ROUND_HALF_EVEN, on the exact binary value.
TEST(FastSignificant18, RoundsTiesToEvenAndCarries)
{
    const Significant18Case cases[] = {
        {{0x3fff, kLead}, "100000000000000000e-17"},               // 1
        {{0x3ffb, 0xcccccccccccccccd}, "100000000000000000e-18"},  // 0.1 to 64 bits
        {{0x4037, 0xb1a2bc2ec5000040}, "100000000000000000e0"},    // 100000000000000000.5
        {{0x4037, 0xb1a2bc2ec50000c0}, "100000000000000002e0"},    // 100000000000000001.5
        {{0x403b, 0x891087a3ef4c0888}, "123456789012345678e1"},    // 1234567890123456785
        {{0x403b, 0x891087a3ef4c0838}, "123456789012345678e1"},    // 1234567890123456775
        {{0x4016, 0x9896800020000000}, "100000000004882812e-10"},  // 10000000.00048828125
        {{0x3ff5, 0x8390000000000000}, "100374221801757812e-20"},  // 2105 · 2^-21
        {{0x403a, 0xde0b6b3a763ffff8}, "100000000000000000e1"},    // 999999999999999999.5
        {{0x403e, 0x8ac7230489e7fffb}, "100000000000000000e2"},    // 9999999999999999995
        {{0x403e, 0x8ac7230489e7fffa}, "999999999999999999e1"},    // 9999999999999999994
        {{0x4058, 0xcecb8f27f4200f3a}, "100000000000000000e10"},   // 10^27, exact
        {{0x3fe1, 0x89705f4136b4a597}, "100000000000000000e-26"},  // 10^-9 to 64 bits
        {{0x4062, 0xc9f2c9cd04674edf}, "100000000000000000e13"},   // 10^30 to 64 bits
        {{0x4009, 0x9a522b6ae7d566cf}, "123456780000000000e-14"},  // 1234.5678 to 64 bits
        {{0x3fde, kLead}, "116415321826934814e-27"},               // 2^-33, the smallest fast one
        {{0x4097, kLead}, "570899077082383952e28"},                // 2^152
    };
    for (const Significant18Case& c : cases)
        EXPECT_EQ(Text(FastSignificant18(RealOf(c.in))), c.out) << BitsText(RealOf(c.in));
}

TEST(FastSignificant18, LeavesWhatItCannotReachToMpfr)
{
    EXPECT_FALSE(FastSignificant18(Bits(0x3fdd, ~std::uint64_t{0})));  // just below 2^-33
    EXPECT_FALSE(FastSignificant18(Power2(157)));
    EXPECT_FALSE(FastSignificant18(Power2(-16382)));
    EXPECT_FALSE(FastSignificant18(Bits(0, 1)));
    EXPECT_FALSE(FastSignificant18(0));
    // The slow path's digits still reach the result text: 2^160 and 2^-40 to
    // 18 digits, from Python.
    EXPECT_EQ(FixedText(Power2(160), 26, 2), " 1.46150163733090292E+0048");
    SetDecimalSeparator(".");
    EXPECT_EQ(FormatScientific2(Power2(-40)), "9.1E-013");
}

struct Decimals17Case {
    RealBits in;
    std::uint64_t out;
};

// Expected values: Python's fractions, the exact value times 10^17 rounded
// half to even.
TEST(ExactDecimals17, RoundsTiesToEven)
{
    const Decimals17Case cases[] = {
        {{0x3fed, kLead}, 381469726562},                      // 2^-18: …562.5 down to even
        {{0x3fee, 0xc000000000000000}, 1144409179688},        // 3 · 2^-18: …687.5 up to even
        {{0x4002, 0x9fffffffffffffff}, 1000000000000000000},  // 10 − 2^-60 carries into 10
        {{0x3ffb, 0xcccccccccccccccd}, 10000000000000000},    // 0.1 to 64 bits
        {{0x4002, 0x9800000000000000}, 950000000000000000},   // 9.5
        {{0x3fc5, kLead}, 0},                                 // 2^-58 = 0.35 · 10^-17
        {{0x3fc6, kLead}, 1},                                 // 2^-57 = 0.69 · 10^-17
        {{0x3fc5, 0xb877aa3236a4b449}, 0},                    // 5 · 10^-18 to 64 bits, just below the half
        {{0x3fc5, 0xb877aa386734e575}, 1},                    // 5.00000001 · 10^-18
        {{0, 1}, 0},                                          // the smallest subnormal
    };
    for (const Decimals17Case& c : cases)
        EXPECT_EQ(ExactDecimals17(RealOf(c.in)), c.out) << BitsText(RealOf(c.in));
    EXPECT_EQ(FixedText(Bits(0x4002, 0x9fffffffffffffff), 3, 17), "10.00000000000000000");
}

struct ParseCase {
    const char* text;
    bool fast;
    const char* bits;
};

// Expected values: Python's fractions, the decimal value rounded half to even
// to 64 bits.
TEST(FastParseNormalised, RoundsOnceToNearestEven)
{
    const ParseCase cases[] = {
        {"0.001", true, "3ff5:83126e978d4fdf3b"},
        {"12.5", true, "4002:c800000000000000"},
        {"1e-20", true, "3fbc:bce5086492111aeb"},
        {"230", true, "4006:e600000000000000"},
        {"-3.5e+6", true, "c014:d59f800000000000"},
        {"0.1", true, "3ffb:cccccccccccccccd"},
        {"-0", true, "8000:0000000000000000"},
        {"0.000e+5", true, "0000:0000000000000000"},
        {"1.7e+38", false, "407d:ffc99e3c66fd68d2"},
        // Ties, and one step in the last digit off them.
        {"3e27", true, "405a:9b18ab5df7180b6c"},
        {"3689348814741910324e1", true, "4040:8000000000000002"},
        {"3689348814741910325e1", true, "4040:8000000000000004"},  // 2^65 + 4.5 units
        {"3689348814741910326e1", true, "4040:8000000000000007"},
        {"5902958103587057e5", true, "4044:80000000000002f2"},
        {"18446744073709551617", false, "403f:8000000000000000"},  // 2^64 + 1
        {"18446744073709551619", false, "403f:8000000000000002"},  // 2^64 + 3
        {"18446744073709551617.00000000000000000001", false, "403f:8000000000000001"},
        {"18446744073709551616.99999999999999999999", false, "403f:8000000000000000"},
        // The edges of the fast range: 19 significant digits, 10^±27.
        {"9999999999999999999", true, "403e:8ac7230489e7ffff"},
        {"10000000000000000000", true, "403e:8ac7230489e80000"},
        {"10000000000000000001", false, "403e:8ac7230489e80001"},
        {"1e27", true, "4058:cecb8f27f4200f3a"},
        {"1e28", false, "405c:813f3978f8940984"},
        {"1e-27", true, "3fa5:9e74d1b791e07e48"},
        {"1e-28", false, "3fa1:fd87b5f28300ca0e"},
    };
    for (const ParseCase& c : cases) {
        const std::optional<Real> fast = FastParseNormalised(c.text);
        EXPECT_EQ(fast.has_value(), c.fast) << c.text;
        EXPECT_EQ(fast ? BitsText(*fast) : c.bits, c.bits) << c.text;
        const std::optional<Real> converted = ConvertText(c.text, ".");
        ASSERT_TRUE(converted) << c.text;
        EXPECT_EQ(BitsText(*converted), c.bits) << c.text;
    }
}

// Entries as users type them and the values recalculations format take the
// fast paths.
TEST(FastPaths, TakeOrdinaryNumbers)
{
    for (const char* text : {"0.001", "12.5", "1e-20", "230", "-3.5e+6", "50", "0.", ".5", "-0", "1e+0"})
        EXPECT_TRUE(FastParseNormalised(text)) << text;
    for (const Real a : {Real(1e-9L), Real(0.001L), Real(1), Real(1234.5678L), Real(1.25e6L), Real(1e30L)})
        EXPECT_TRUE(FastSignificant18(a)) << BitsText(a);
}

}  // namespace
}  // namespace peg
