// SPDX-License-Identifier: GPL-3.0-or-later
// SoftReal: the working precision in software, for CPUs whose long double is
// not the x87 extended format (64-bit ARM has a 113-bit long double, MSVC and
// macOS a 53-bit one).
//
// The value is held in the x87 layout: a sign, a 15-bit biased exponent and a
// 64-bit significand with an explicit leading bit. +, −, × and ÷ round to
// nearest, ties to even, once, with the full exponent range, gradual underflow
// to subnormals below 2^-16382, infinities and NaNs, so every result has the
// same bits as on the x87 unit. Everything here is constexpr: the calculators
// keep constexpr tables of it.
#pragma once

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "extended_format.h"

namespace peg {

class SoftReal {
public:
    constexpr SoftReal() = default;  // +0

    template <std::integral I>
    constexpr SoftReal(I value)  // NOLINT(google-explicit-constructor): exact for every integer up to 64 bits
    {
        const bool negative = value < 0;
        auto magnitude = static_cast<std::uint64_t>(value);
        if (negative)
            magnitude = ~magnitude + 1;
        if (magnitude == 0)
            return;
        const int shift = std::countl_zero(magnitude);
        significand_ = magnitude << shift;
        signExponent_ = static_cast<std::uint16_t>((negative ? kRealSign : 0) | (kRealBias + 63 - shift));
    }

    // A long double literal or value, rounded to 64 bits to nearest, ties to
    // even: exact where long double is x87 or double, one correct rounding
    // where it is binary128 (0.001L has 113 bits on 64-bit ARM).
    constexpr SoftReal(long double value)  // NOLINT(google-explicit-constructor)
        : SoftReal(FromLongDouble(value))
    {
    }

    static constexpr SoftReal FromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        SoftReal x;
        x.signExponent_ = signExponent;
        x.significand_ = significand;
        return x;
    }
    constexpr std::uint16_t SignExponent() const { return signExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    constexpr bool IsNan() const { return Exponent() == kRealMaxExponent && (significand_ << 1) != 0; }
    constexpr bool IsInf() const { return Exponent() == kRealMaxExponent && (significand_ << 1) == 0; }
    constexpr bool IsZero() const { return Exponent() == 0 && significand_ == 0; }
    constexpr bool SignBit() const { return (signExponent_ & kRealSign) != 0; }

    // Cut toward zero, as a cast of a floating value does; a value out of the
    // integer's range gives its lowest value, as the x87 store does.
    template <std::integral I>
    explicit constexpr operator I() const
    {
        if (IsNan() || IsInf())
            return std::numeric_limits<I>::min();
        const int exponent = Exponent() - kRealBias;  // value = significand · 2^(exponent - 63)
        if (IsZero() || exponent < 0)
            return 0;
        if (exponent > 63)
            return std::numeric_limits<I>::min();
        const std::uint64_t magnitude = significand_ >> (63 - exponent);
        if (SignBit()) {
            if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<I>::max()) + 1 ||
                (std::is_unsigned_v<I> && magnitude != 0))
                return std::numeric_limits<I>::min();
            return static_cast<I>(-static_cast<std::int64_t>(magnitude - 1) - 1);
        }
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
            return std::numeric_limits<I>::min();
        return static_cast<I>(magnitude);
    }

    // Exact where long double has at least 64 bits and 15 exponent bits.
    explicit operator long double() const
    {
        if (IsNan())
            return std::numeric_limits<long double>::quiet_NaN();
        const long double sign = SignBit() ? -1.0L : 1.0L;
        if (IsInf())
            return sign * std::numeric_limits<long double>::infinity();
        const int exponent = Exponent() == 0 ? 1 : Exponent();
        return sign * std::ldexp(static_cast<long double>(significand_), exponent - kRealBias - 63);
    }

    constexpr SoftReal operator-() const { return FromBits(signExponent_ ^ kRealSign, significand_); }
    constexpr SoftReal operator+() const { return *this; }

    friend constexpr SoftReal operator+(SoftReal a, SoftReal b) { return Add(a, b, false); }
    friend constexpr SoftReal operator-(SoftReal a, SoftReal b) { return Add(a, b, true); }
    friend constexpr SoftReal operator*(SoftReal a, SoftReal b) { return Multiply(a, b); }
    friend constexpr SoftReal operator/(SoftReal a, SoftReal b) { return Divide(a, b); }
    constexpr SoftReal& operator+=(SoftReal b) { return *this = *this + b; }
    constexpr SoftReal& operator-=(SoftReal b) { return *this = *this - b; }
    constexpr SoftReal& operator*=(SoftReal b) { return *this = *this * b; }
    constexpr SoftReal& operator/=(SoftReal b) { return *this = *this / b; }

    // IEEE comparison: -0 equals +0, a NaN is unordered with everything.
    friend constexpr bool operator==(SoftReal a, SoftReal b)
    {
        return Compare(a, b) == std::partial_ordering::equivalent;
    }
    friend constexpr std::partial_ordering operator<=>(SoftReal a, SoftReal b) { return Compare(a, b); }

private:
    using Wide = unsigned __int128;

    static constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

    // A finite nonzero value as significand · 2^exponent, the significand's
    // leading bit set (subnormals normalised).
    struct Unpacked {
        bool negative;
        int exponent;
        std::uint64_t significand;
    };

    constexpr int Exponent() const { return signExponent_ & kRealMaxExponent; }

    constexpr Unpacked Unpack() const
    {
        if (Exponent() == 0) {
            const int shift = std::countl_zero(significand_);
            return {SignBit(), 1 - kRealBias - 63 - shift, significand_ << shift};
        }
        return {SignBit(), Exponent() - kRealBias - 63, significand_};
    }

    static constexpr SoftReal Zero(bool negative) { return FromBits(negative ? kRealSign : 0, 0); }
    static constexpr SoftReal Infinity(bool negative)
    {
        return FromBits((negative ? kRealSign : 0) | kRealMaxExponent, kLeadingBit);
    }
    // The x87's default NaN ("real indefinite").
    static constexpr SoftReal DefaultNan()
    {
        return FromBits(kRealSign | kRealMaxExponent, kLeadingBit | kLeadingBit >> 1);
    }
    static constexpr SoftReal Quieted(SoftReal x)
    {
        return FromBits(x.signExponent_, x.significand_ | kLeadingBit >> 1);
    }

    static constexpr int LeadingZeros(Wide m)
    {
        const auto high = static_cast<std::uint64_t>(m >> 64);
        return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
    }

    // Shifts right, folding every bit shifted out into the lowest bit (sticky).
    static constexpr Wide ShiftRightSticky(Wide m, int shift)
    {
        if (shift <= 0)
            return m;
        if (shift >= 128)
            return m != 0 ? 1 : 0;
        const Wide lost = m & ((Wide{1} << shift) - 1);
        return (m >> shift) | (lost != 0 ? 1 : 0);
    }

    // Rounds m · 2^exponent (m nonzero; its lowest bit may be a sticky bit
    // standing for more nonzero bits below it) to the x87 format: 64 bits to
    // nearest, ties to even, fewer bits below 2^-16382, infinity above the range.
    static constexpr SoftReal RoundPack(bool negative, int exponent, Wide m)
    {
        const int zeros = LeadingZeros(m);
        m <<= zeros;
        exponent -= zeros;                        // value = m · 2^exponent, leading bit 127
        int biased = exponent + 127 + kRealBias;  // of the leading bit, were the result normal
        if (biased <= 0) {
            // Subnormal: the significand keeps only the bits from 2^-16445 on.
            m = ShiftRightSticky(m, 1 - biased);
            biased = 0;
        }
        auto significand = static_cast<std::uint64_t>(m >> 64);
        const auto rest = static_cast<std::uint64_t>(m);
        const bool half = (rest >> 63) != 0;
        const bool beyondHalf = (rest << 1) != 0;
        if (half && (beyondHalf || (significand & 1) != 0)) {
            ++significand;
            if (significand == 0) {  // carried out of the top: one binade up
                significand = kLeadingBit;
                ++biased;
            } else if (biased == 0 && (significand & kLeadingBit) != 0) {
                biased = 1;  // a subnormal rounded up to the smallest normal
            }
        }
        if (biased >= kRealMaxExponent)
            return Infinity(negative);
        return FromBits(static_cast<std::uint16_t>((negative ? kRealSign : 0) | biased), significand);
    }

    static constexpr SoftReal Add(SoftReal a, SoftReal b, bool subtract)
    {
        if (subtract)
            b = -b;
        if (a.IsNan() || b.IsNan())
            return Quieted(a.IsNan() ? a : b);
        if (a.IsInf() || b.IsInf()) {
            if (a.IsInf() && b.IsInf() && a.SignBit() != b.SignBit())
                return DefaultNan();
            return a.IsInf() ? a : b;
        }
        if (a.IsZero() && b.IsZero())
            return Zero(a.SignBit() && b.SignBit());  // -0 only from -0 + -0
        if (a.IsZero())
            return b;
        if (b.IsZero())
            return a;

        Unpacked x = a.Unpack();
        Unpacked y = b.Unpack();
        if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
            const Unpacked t = x;
            x = y;
            y = t;
        }
        // 63 guard bits below each significand; the smaller operand's bits
        // shifted past them only matter as a sticky bit.
        const Wide large = Wide{x.significand} << 63;
        const Wide small = ShiftRightSticky(Wide{y.significand} << 63, x.exponent - y.exponent);
        if (x.negative == y.negative)
            return RoundPack(x.negative, x.exponent - 63, large + small);
        const Wide difference = large - small;
        if (difference == 0)
            return Zero(false);  // x − x is +0 when rounding to nearest
        return RoundPack(x.negative, x.exponent - 63, difference);
    }

    static constexpr SoftReal Multiply(SoftReal a, SoftReal b)
    {
        const bool negative = a.SignBit() != b.SignBit();
        if (a.IsNan() || b.IsNan())
            return Quieted(a.IsNan() ? a : b);
        if (a.IsInf() || b.IsInf()) {
            if (a.IsZero() || b.IsZero())
                return DefaultNan();
            return Infinity(negative);
        }
        if (a.IsZero() || b.IsZero())
            return Zero(negative);
        const Unpacked x = a.Unpack();
        const Unpacked y = b.Unpack();
        return RoundPack(negative, x.exponent + y.exponent, Wide{x.significand} * y.significand);
    }

    static constexpr SoftReal Divide(SoftReal a, SoftReal b)
    {
        const bool negative = a.SignBit() != b.SignBit();
        if (a.IsNan() || b.IsNan())
            return Quieted(a.IsNan() ? a : b);
        if (a.IsInf())
            return b.IsInf() ? DefaultNan() : Infinity(negative);
        if (b.IsInf())
            return Zero(negative);
        if (b.IsZero())
            return a.IsZero() ? DefaultNan() : Infinity(negative);
        if (a.IsZero())
            return Zero(negative);
        const Unpacked x = a.Unpack();
        const Unpacked y = b.Unpack();
        // Long division in two 64-bit steps: a quotient of 126 or 127 bits,
        // and the remainder as sticky bit.
        const Wide dividend = Wide{x.significand} << 63;
        const Wide high = dividend / y.significand;
        const Wide remainder = dividend % y.significand;
        const Wide low = (remainder << 64) / y.significand;
        const bool inexact = (remainder << 64) % y.significand != 0;
        const Wide quotient = (high << 64) | low | (inexact ? 1 : 0);
        return RoundPack(negative, x.exponent - y.exponent - 127, quotient);
    }

    static constexpr std::partial_ordering Compare(SoftReal a, SoftReal b)
    {
        if (a.IsNan() || b.IsNan())
            return std::partial_ordering::unordered;
        if (a.IsZero() && b.IsZero())
            return std::partial_ordering::equivalent;
        if (a.SignBit() != b.SignBit())
            return a.SignBit() ? std::partial_ordering::less : std::partial_ordering::greater;
        // Same sign: the layout orders magnitudes like (exponent, significand).
        const auto magnitude = [](SoftReal x) {
            return Wide{static_cast<std::uint16_t>(x.Exponent())} << 64 | x.significand_;
        };
        const Wide ma = magnitude(a);
        const Wide mb = magnitude(b);
        if (ma == mb)
            return std::partial_ordering::equivalent;
        return (ma < mb) != a.SignBit() ? std::partial_ordering::less : std::partial_ordering::greater;
    }

    // Decodes the bytes of a long double; constexpr through std::bit_cast to
    // bytes, whose padding (six bytes of the x87 format) is never read.
    static constexpr SoftReal FromLongDouble(long double value)
    {
        static_assert(std::endian::native == std::endian::little, "long double decoding assumes little-endian bytes");
        static_assert(((LDBL_MANT_DIG == 64 || LDBL_MANT_DIG == 113) && LDBL_MAX_EXP == 16384) ||
                          (LDBL_MANT_DIG == 53 && LDBL_MAX_EXP == 1024),
                      "long double must be x87 extended, binary128 or binary64");
        const auto bytes = std::bit_cast<std::array<unsigned char, sizeof(long double)>>(value);
        const auto word = [&bytes](int first, int count) {
            Wide w = 0;
            for (int i = first + count - 1; i >= first; --i)
                w = w << 8 | bytes[static_cast<std::size_t>(i)];
            return w;
        };
        if constexpr (LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384) {
            return FromBits(static_cast<std::uint16_t>(word(8, 2)), static_cast<std::uint64_t>(word(0, 8)));
        } else if constexpr (LDBL_MANT_DIG == 113 && LDBL_MAX_EXP == 16384) {
            return FromInterchange<112, 15>(word(0, 16));
        } else {
            return FromInterchange<52, 11>(word(0, 8));
        }
    }

    // An IEEE interchange format with an implicit leading bit: binary128 or binary64.
    template <int FractionBits, int ExponentBits>
    static constexpr SoftReal FromInterchange(Wide bits)
    {
        constexpr int kBias = (1 << (ExponentBits - 1)) - 1;
        constexpr int kMaxExponent = (1 << ExponentBits) - 1;
        const bool negative = ((bits >> (FractionBits + ExponentBits)) & 1) != 0;
        const int exponent = static_cast<int>((bits >> FractionBits) & kMaxExponent);
        const Wide fraction = bits & ((Wide{1} << FractionBits) - 1);
        if (exponent == kMaxExponent)
            return fraction == 0 ? Infinity(negative) : DefaultNan();
        if (exponent == 0) {
            if (fraction == 0)
                return Zero(negative);
            return RoundPack(negative, 1 - kBias - FractionBits, fraction);
        }
        return RoundPack(negative, exponent - kBias - FractionBits, fraction | Wide{1} << FractionBits);
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

}  // namespace peg

namespace std {
// The calculators take magnitudes with std::fabs as for any floating type; a
// qualified call looks only in std, so the overload for the software type
// lives here, under the standard library's names.
// NOLINTBEGIN(readability-identifier-naming)
constexpr peg::SoftReal fabs(peg::SoftReal x) { return x.SignBit() ? -x : x; }
constexpr peg::SoftReal abs(peg::SoftReal x) { return x.SignBit() ? -x : x; }
// NOLINTEND(readability-identifier-naming)
}  // namespace std
