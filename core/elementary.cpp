// SPDX-License-Identifier: GPL-3.0-or-later
// Everything here is unsigned integer arithmetic on 64 and 128 bits: no
// floating-point operation, no library function, so every CPU gives the same
// bits. Values are fixed-point numbers X · 2^f with an integer X.
//
// Correctly rounded results by Ziv's test: an approximation X · 2^f with a
// proven error below B · 2^f decides the rounding when X − B and X + B round
// to the same 64-bit value. Rounding to nearest is monotone, so the exact
// result, which lies between them, rounds to that value too. The bounds B used
// below are at least 2^10 times the proven ones; a number whose rounding they
// leave open goes to the slow, exact path, which costs time, never accuracy.
#include "elementary.h"

#include <array>
#include <bit>
#include <cstdint>

#include "real_bits.h"
#include "wide.h"

namespace peg {

namespace {

using std::uint64_t;
using wide::BitLength;
using wide::kOne;
using wide::RoundNormal;
using wide::U128;

constexpr U128 kTwoTo64 = kOne << 64;

// ⌊ln 2 · 2^128⌋:
// python3 -c "from decimal import *; getcontext().prec=60; print(hex(int(Decimal(2).ln()*2**128)))"
constexpr U128 kLn2 = U128{0xb17217f7d1cf79ab} << 64 | 0xc9e3b39803f2f6af;
// 2^62 / ln 2 to the nearest integer:
// python3 -c "from decimal import *; getcontext().prec=60; print(hex(round(2**62/Decimal(2).ln())))"
constexpr uint64_t kInverseLn2 = 0x5c551d94ae0bf85e;
// ⌊√2 · 2^63⌋: python3 -c "import math; print(hex(math.isqrt(2**127)))"
constexpr uint64_t kSqrt2 = 0xb504f333f9de6484;

// a · b as 256 bits.
struct Product {
    U128 high;
    U128 low;
};

Product Multiply(U128 a, U128 b)
{
    const auto a1 = static_cast<uint64_t>(a >> 64);
    const auto a0 = static_cast<uint64_t>(a);
    const auto b1 = static_cast<uint64_t>(b >> 64);
    const auto b0 = static_cast<uint64_t>(b);
    const U128 p00 = U128{a0} * b0;
    const U128 p01 = U128{a0} * b1;
    const U128 p10 = U128{a1} * b0;
    const U128 p11 = U128{a1} * b1;
    const U128 middle = (p00 >> 64) + static_cast<uint64_t>(p01) + static_cast<uint64_t>(p10);
    return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), middle << 64 | static_cast<uint64_t>(p00)};
}

// ⌊a · b / 2^128⌋.
U128 MultiplyHigh(U128 a, U128 b) { return Multiply(a, b).high; }

// ⌊a · b / 2^shift⌋ for 0 < shift, where the result fits 128 bits.
U128 MultiplyShifted(U128 a, U128 b, int shift)
{
    const Product p = Multiply(a, b);
    if (shift >= 256)
        return 0;
    if (shift >= 128)
        return p.high >> (shift - 128);
    return p.high << (128 - shift) | p.low >> shift;
}

// ⌊k · ln 2 · 2^112⌋ or one less, for k < 2^15: k · ⌊ln 2 · 2^128⌋ / 2^16 in
// two halves. The error k · ln 2 · 2^112 − result lies in [0, 1.5).
U128 TimesLn2(uint64_t k)
{
    return (U128{k} * static_cast<uint64_t>(kLn2 >> 64) << 48) + (U128{k} * static_cast<uint64_t>(kLn2) >> 16);
}

// ±X · 2^f, when every value within ±B · 2^f of it rounds alike.
std::optional<Real> Decide(bool negative, U128 x, int f, U128 bound)
{
    if (x <= bound)
        return std::nullopt;
    const std::optional<RealBits> low = RoundNormal(x - bound, f);
    const std::optional<RealBits> high = RoundNormal(x + bound, f);
    if (!low || !high || low->signExponent != high->signExponent || low->significand != high->significand)
        return std::nullopt;
    const auto sign = static_cast<std::uint16_t>(negative ? kRealSign : 0);
    return RealOf({static_cast<std::uint16_t>(low->signExponent | sign), low->significand});
}

// ln: x = m · 2^e with m in (√½, √2], and ln x = e · ln 2 + ln m, where
// ln m = 2 atanh s = 2s · (1 + s²/3 + s⁴/5 + …) with s = (m − 1)/(m + 1),
// |s| ≤ 3 − 2√2 < 0.1716, s² = t < 0.02944 < 2^-5.08.
//
// s: ⌊s · 2^σ⌋ = Q by long division, σ ≥ 127 chosen so that Q lies in
// [2^123.7, 2^125.3); s · 2^σ − Q is in [0, 1).
// t: T = ⌊Q² · 2^(128−2σ)⌋ lies in (t · 2^128 − 1.7, t · 2^128]: Q ≤ s · 2^σ,
// and Q > s · 2^σ − 1 gives Q² · 2^(128−2σ) > t · 2^128 − 2s · 2^(128−σ),
// where 2s · 2^(128−σ) < 0.69.
// The tail t · (1/3 + t/5 + … + t^21/45) by Horner's scheme on units of
// 2^-128, coefficients ⌊2^128/(2j+1)⌋ (each off by less than 1): a step adds
// at most 1 (coefficient) + 1 (the floor) + 1.7 · 0.34 (T's error times the
// partial sum) and shrinks the error carried in by t, so every partial sum is
// off by less than 2.6/(1 − t) < 2.7 units; the omitted terms add less than
// t^23/(47 (1 − t)) < 2^-122.4 = 46 units. The tail is therefore off by less
// than 1 + 0.6 + 0.03 · 2.7 + 46 < 48 units.
// Y = Q + ⌊Q · tail / 2^128⌋ is off from s · (1 + tail) · 2^σ by less than
// 1.02 (from Q) + 48 · Q / 2^128 < 7.1 (from the tail) + 1 (the floor), that
// is 9.2 units of 2^-σ; Y ≥ 2^123.7, so the relative error is below 2^-120.
//
// e = 0: ln x = ±Y · 2^(1−σ); the bound used is Y · 2^-100.
// e ≠ 0: in units of 2^-112, |e| · ln 2 is off by less than 1.5 (TimesLn2,
// |e| ≤ 16445) and ln m = ⌊Y / 2^(σ−113)⌋ by less than 1 + 9.2 · 2^-14; the
// sum by less than 2.6 units, 2^-110.6, against |ln x| ≥ ln 2 − ln √2 > 1/4.
// The bound used is 2^12 units, 2^-100.
constexpr int kLnTerms = 22;  // the tail's last term is t^22 / 45
constexpr auto kOddInverse = [] {
    std::array<U128, kLnTerms + 1> inverse{};  // inverse[j] = ⌊2^128/(2j+1)⌋ = ⌊(2^128 − 1)/(2j+1)⌋
    for (int j = 1; j <= kLnTerms; ++j)
        inverse[j] = ~U128{0} / static_cast<unsigned>(2 * j + 1);
    return inverse;
}();

// exp: x = k · ln 2 + r with k the integer nearest x / ln 2, |r| < 0.3466,
// exp x = 2^k · exp r, and exp r = Σ r^n/n! to n = 25.
//
// r: |x| · 2^112 to an integer is off by less than 1 (only for |x| < 2^-48),
// k · ln 2 · 2^112 by less than 1.5 (TimesLn2, k < 2^15), so r is known as
// R · 2^-112 with an error below 1.5 · 2^-112; |R| < 2^111. k from the top
// bits of |x| and 2^62/ln 2 is off from |x|/ln 2 by less than 1/2 + 2^-46,
// which keeps |r| below 0.3466.
// exp r̃ for the value r̃ = R · 2^-112 by Horner's scheme on units of 2^-126,
// coefficients ⌊2^126/n!⌋: each step adds at most 2 and shrinks the error
// carried in by |r̃| < 0.3466, so the sum is off by less than 2/(1 − 0.3466)
// < 3.1 units, the omitted terms by |r̃|^26/26! · 1.02 < 2^-128 < 0.3 units.
// exp r − exp r̃ is below e^0.35 · 1.5 · 2^-112 < 2^-110.9 = 2^15.1 units.
// So exp r is known to 2^15.2 units, 2^-110.8, on a value ≥ √½; the bound
// used is 2^26 units, 2^-100.
constexpr int kExpTerms = 25;
constexpr auto kInverseFactorial = [] {
    std::array<U128, kExpTerms + 1> inverse{};  // inverse[n] = ⌊2^126/n!⌋
    inverse[0] = kOne << 126;
    for (int n = 1; n <= kExpTerms; ++n)
        inverse[n] = inverse[n - 1] / static_cast<unsigned>(n);
    return inverse;
}();

// A finite positive or negative nonzero x as m · 2^(e − 63), m in [2^63, 2^64).
struct Normalised {
    uint64_t m;
    int e;
};

std::optional<Normalised> Normalise(const RealBits& bits)
{
    const int biased = bits.signExponent & kRealMaxExponent;
    if (biased == kRealMaxExponent || bits.significand == 0)
        return std::nullopt;
    if (biased == 0) {  // subnormal: the exponent of the smallest normal number, without the leading bit
        const int shift = std::countl_zero(bits.significand);
        return Normalised{bits.significand << shift, 1 - kRealBias - shift};
    }
    if ((bits.significand >> 63) == 0)
        return std::nullopt;  // an unnormal encoding, which no operation yields
    return Normalised{bits.significand, biased - kRealBias};
}

// The integer square root ⌊√n⌋ of n in [2^126, 2^128).
uint64_t IntegerSqrt(U128 n)
{
    // A tangent of √w, w = n / 2^126 in [1, 4), at w = 1.5 or 3 gives the
    // start within about 2 %; four Newton steps take that below one unit.
    // Whatever the start, after one step y ≥ ⌊√n⌋, since
    // ⌊(y + ⌊n/y⌋)/2⌋ = ⌊(y² + n)/(2y)⌋ ≥ ⌊√n⌋; the last loop settles it.
    const auto v = static_cast<uint64_t>(n >> 96);                                   // w · 2^30
    U128 y = v < (uint64_t{1} << 31) ? U128{v + (uint64_t{3} << 29)} * 3506826112u   // 2^32/√1.5
                                     : U128{v + (uint64_t{3} << 30)} * 2479700525u;  // 2^32/√3
    for (int step = 0; step < 4; ++step)
        y = (y + n / y) >> 1;
    if (y >= kTwoTo64)
        y = kTwoTo64 - 1;
    while (y * y > n)
        --y;
    return static_cast<uint64_t>(y);
}

}  // namespace

std::optional<Real> FastLn(Real x)
{
    const RealBits bits = BitsOf(x);
    if ((bits.signExponent & kRealSign) != 0)
        return std::nullopt;
    const std::optional<Normalised> normalised = Normalise(bits);
    if (!normalised)
        return std::nullopt;

    // m on 64 fractional bits: A = m · 2^64.
    int e = normalised->e;
    U128 a = U128{normalised->m} << 1;
    if (normalised->m > kSqrt2) {
        a = normalised->m;
        ++e;
    }
    const bool below = a < kTwoTo64;  // m < 1: ln m < 0
    const U128 n = below ? kTwoTo64 - a : a - kTwoTo64;
    const U128 d = a + kTwoTo64;

    U128 y = 0;  // s · (1 + tail) · 2^σ
    int sigma = 0;
    if (n != 0) {
        const int shift = 128 - BitLength(n);  // at least 65, since n < 2^63
        const U128 numerator = n << shift;
        const U128 q1 = numerator / d;
        const U128 q2 = (numerator % d << 62) / d;
        const U128 q = (q1 << 62) + q2;
        sigma = shift + 62;

        const U128 t = MultiplyShifted(q, q, 2 * sigma - 128);
        U128 sum = kOddInverse[kLnTerms];
        for (int j = kLnTerms - 1; j >= 1; --j)
            sum = kOddInverse[j] + MultiplyHigh(t, sum);
        y = q + MultiplyHigh(q, MultiplyHigh(t, sum));
    }

    if (e == 0) {
        if (n == 0)
            return Real(0);  // ln 1
        return Decide(below, y, 1 - sigma, y >> 100);
    }
    const bool negative = e < 0;
    const U128 whole = TimesLn2(static_cast<uint64_t>(negative ? -e : e));
    const U128 part = n == 0 ? 0 : y >> (sigma - 113);
    return Decide(negative, below == negative ? whole + part : whole - part, -112, U128{1} << 12);
}

std::optional<Real> FastExp(Real x)
{
    const RealBits bits = BitsOf(x);
    const bool negative = (bits.signExponent & kRealSign) != 0;
    const std::optional<Normalised> normalised = Normalise(bits);
    if (!normalised || normalised->e >= 14)
        return std::nullopt;  // 0, infinite, NaN, or |x| ≥ 2^14, far beyond the range of exp

    // |x| · 2^112, below 2^126.
    const int shift = normalised->e - 63 + 112;
    U128 ax = 0;
    if (shift >= 0)
        ax = U128{normalised->m} << shift;
    else if (shift > -64)
        ax = normalised->m >> -shift;

    const auto k = static_cast<uint64_t>(((ax >> 64) * kInverseLn2 + (kOne << 109)) >> 110);
    const U128 whole = TimesLn2(k);
    const bool rNegative = (ax < whole) != negative;
    const U128 r = (ax < whole ? whole - ax : ax - whole) << 16;  // |r| · 2^128

    U128 sum = kInverseFactorial[kExpTerms];
    for (int n = kExpTerms - 1; n >= 0; --n)
        sum = rNegative ? kInverseFactorial[n] - MultiplyHigh(r, sum) : kInverseFactorial[n] + MultiplyHigh(r, sum);

    const int power = negative ? -static_cast<int>(k) : static_cast<int>(k);
    return Decide(false, sum, power - 126, U128{1} << 26);
}

Real ExactSqrt(Real x)
{
    const RealBits bits = BitsOf(x);
    const std::optional<Normalised> normalised = Normalise(bits);
    if (!normalised)
        return x;  // ±0 and +∞ are their own square roots

    // x = N · 2^p with p even and N in [2^126, 2^128); √x = √N · 2^(p/2).
    const int p0 = normalised->e - 63;
    const int shift = (p0 & 1) != 0 ? 63 : 64;
    const U128 n = U128{normalised->m} << shift;
    uint64_t root = IntegerSqrt(n);
    int biased = (p0 - shift) / 2 + 63 + kRealBias;

    // √N lies in [root, root + 1); it is never exactly root + 1/2, and it lies
    // above that when N − root² > root.
    if (n - U128{root} * root > root) {
        if (++root == 0) {
            root = uint64_t{1} << 63;
            ++biased;
        }
    }
    return RealOf({static_cast<std::uint16_t>(biased), root});
}

}  // namespace peg
