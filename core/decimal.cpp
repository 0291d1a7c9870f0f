// SPDX-License-Identifier: GPL-3.0-or-later
// Unsigned integer arithmetic on 64 and 128 bits only, and every step exact:
// a quotient keeps its remainder and a shift its dropped bits, so each result
// is rounded once, from the exact value, as the multiple-precision code does.
#include "decimal.h"

#include <array>
#include <bit>

#include "real_bits.h"
#include "wide.h"

namespace peg {

namespace {

using std::uint64_t;
using wide::BitLength;
using wide::kOne;
using wide::U128;

constexpr uint64_t kTenTo17 = 100000000000000000;
constexpr uint64_t kTenTo18 = 10 * kTenTo17;

// 5^27 < 2^63: a 64-bit number times 5^27 fits 128 bits, and 2^127 / 5^27
// still has 65 bits. 5^29 < 2^68 is the largest divisor used.
constexpr int kMaxFactor = 27;
constexpr int kMaxDivisor = 29;

constexpr auto kPowersOf5 = [] {
    std::array<U128, kMaxDivisor + 1> power{};
    power[0] = 1;
    for (int k = 1; k <= kMaxDivisor; ++k)
        power[k] = power[k - 1] * 5;
    return power;
}();

constexpr auto kPowersOf10 = [] {
    std::array<uint64_t, 20> power{};  // 10^19 < 2^64
    power[0] = 1;
    for (int k = 1; k < 20; ++k)
        power[k] = power[k - 1] * 10;
    return power;
}();

// x / 2^shift for shift ≥ 0 rounded to an integer, to nearest with ties to
// even; 0 from shift 128 on, which is right for x < 2^127.
U128 RoundShift(U128 x, int shift)
{
    if (shift == 0)
        return x;
    if (shift >= 128)
        return 0;
    const U128 q = x >> shift;
    const U128 rest = x & ((kOne << shift) - 1);
    const U128 half = kOne << (shift - 1);
    return q + (rest > half || (rest == half && (q & 1) != 0) ? 1 : 0);
}

// n / d rounded to an integer, to nearest with ties to even.
U128 RoundDivide(U128 n, U128 d)
{
    const U128 q = n / d;
    const U128 rest = n % d;
    return q + (rest > d - rest || (rest == d - rest && (q & 1) != 0) ? 1 : 0);
}

// m · 2^p / 10^k rounded to an integer, to nearest with ties to even, for a
// k that puts the result below 10^19; nothing beyond 128 bits.
std::optional<uint64_t> Scaled(uint64_t m, int p, int k)
{
    const int shift = p - k;  // m · 2^p / 10^k = m · 5^-k · 2^shift
    if (k <= 0) {
        if (-k > kMaxFactor)
            return std::nullopt;
        const U128 x = m * kPowersOf5[-k];
        return static_cast<uint64_t>(shift >= 0 ? x << shift : RoundShift(x, -shift));
    }
    if (k > kMaxDivisor || shift > 64 || shift < -56)
        return std::nullopt;
    if (shift >= 0)
        return static_cast<uint64_t>(RoundDivide(U128{m} << shift, kPowersOf5[k]));
    return static_cast<uint64_t>(RoundDivide(m, kPowersOf5[k] << -shift));
}

// ±(x + sticky) · 2^f rounded to 64 bits (see wide::RoundNormal), or nothing.
std::optional<Real> Rounded(bool negative, U128 x, int f, bool sticky)
{
    const std::optional<RealBits> bits = wide::RoundNormal(x, f, sticky);
    if (!bits)
        return std::nullopt;
    return RealOf({static_cast<std::uint16_t>(bits->signExponent | (negative ? kRealSign : 0)), bits->significand});
}

}  // namespace

std::optional<Decimal18> FastSignificant18(Real a)
{
    const RealBits bits = BitsOf(a);
    const int biased = bits.signExponent & kRealMaxExponent;
    if (biased == 0 || biased == kRealMaxExponent || (bits.significand >> 63) == 0)
        return std::nullopt;  // 0, subnormal, infinite, NaN or unnormal
    // |a| in [2^b, 2^(b+1)) lies in [10^n, 10^(n+2)) for n = ⌊b · log10 2⌋;
    // 78913 / 2^18 is log10 2 closely enough for |b| < 1650.
    const int b = biased - kRealBias;
    const int n = (b * 78913) >> 18;
    for (int k = n - 17; k <= n - 16; ++k) {
        const std::optional<uint64_t> digits = Scaled(bits.significand, b - 63, k);
        if (!digits)
            return std::nullopt;
        // 10^18 or more: |a| ≥ 10^(n+1), or 99…9.5 rounded up to a new digit.
        if (*digits < kTenTo18)
            return Decimal18{*digits, k};
    }
    return std::nullopt;
}

std::uint64_t ExactDecimals17(Real a)
{
    // |a| · 10^17 = m · 10^17 · 2^-shift, m · 10^17 < 2^121, shift ≥ 60; a
    // subnormal has the exponent of the smallest normal number.
    const RealBits bits = BitsOf(a);
    const int biased = bits.signExponent & kRealMaxExponent;
    const int shift = 63 + kRealBias - (biased == 0 ? 1 : biased);
    return static_cast<uint64_t>(RoundShift(U128{bits.significand} * kTenTo17, shift));
}

std::optional<Real> FastParseNormalised(std::string_view normal)
{
    size_t i = 0;
    const size_t n = normal.size();
    bool negative = false;
    if (i < n && (normal[i] == '+' || normal[i] == '-'))
        negative = normal[i++] == '-';

    // The value is d · 10^(zeros + q): d without leading or trailing zeros,
    // at most 19 digits.
    uint64_t d = 0;
    long length = 0;
    long zeros = 0;
    long q = 0;
    bool fraction = false;
    for (; i < n; ++i) {
        const char c = normal[i];
        if (c == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (!IsDigit(c))
            break;
        if (fraction)
            --q;
        if (c == '0') {
            if (d != 0)
                ++zeros;
            continue;
        }
        length += zeros + 1;
        if (length > 19)
            return std::nullopt;
        d = d * kPowersOf10[zeros + 1] + static_cast<uint64_t>(c - '0');
        zeros = 0;
    }
    if (i < n && normal[i] == 'e') {
        ++i;
        bool negativeExponent = false;
        if (i < n && (normal[i] == '+' || normal[i] == '-'))
            negativeExponent = normal[i++] == '-';
        long exponent = 0;
        for (; i < n && IsDigit(normal[i]) && exponent < 100000; ++i)
            exponent = exponent * 10 + (normal[i] - '0');
        q += negativeExponent ? -exponent : exponent;
    }
    if (i != n)
        return std::nullopt;
    if (d == 0)
        return RealOf({static_cast<std::uint16_t>(negative ? kRealSign : 0), 0});
    q += zeros;

    // d · 10^q = d · 5^q · 2^q exactly; d / 10^-q = (d · 2^s / 5^-q) · 2^(-s+q)
    // with d shifted to the top, which leaves a quotient of at least 65 bits
    // and a remainder that only tells whether anything is left over.
    if (q >= 0) {
        if (q > kMaxFactor)
            return std::nullopt;
        return Rounded(negative, U128{d} * kPowersOf5[q], static_cast<int>(q), false);
    }
    if (-q > kMaxFactor)
        return std::nullopt;
    const int s = 128 - BitLength(d);
    const U128 numerator = U128{d} << s;
    const U128 divisor = kPowersOf5[-q];
    return Rounded(negative, numerator / divisor, static_cast<int>(q) - s, numerator % divisor != 0);
}

}  // namespace peg
