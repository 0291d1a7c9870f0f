// SPDX-License-Identifier: GPL-3.0-or-later
// A working-precision value as the bits of the x87 extended format, the same
// on every CPU: what the carrier, the exact conversions and the tests see.
#pragma once

#include <cstdint>
#include <cstring>

#include "extended_format.h"
#include "number.h"

namespace peg {

struct RealBits {
    std::uint16_t signExponent;  // sign bit, then the exponent biased by 16383
    std::uint64_t significand;   // explicit leading bit; clear for 0 and subnormals
};

inline RealBits BitsOf(Real x)
{
#ifdef PEG_REAL_IS_SOFT
    return {x.SignExponent(), x.Significand()};
#else
    RealBits bits{};
    std::memcpy(&bits.significand, &x, sizeof bits.significand);
    std::memcpy(&bits.signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof bits.signExponent);
    return bits;
#endif
}

inline Real RealOf(RealBits bits)
{
#ifdef PEG_REAL_IS_SOFT
    return SoftReal::FromBits(bits.signExponent, bits.significand);
#else
    Real x = 0;
    std::memcpy(&x, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &bits.signExponent, sizeof bits.signExponent);
    return x;
#endif
}

inline bool IsInfinite(Real x)
{
    const RealBits bits = BitsOf(x);
    return (bits.signExponent & kRealMaxExponent) == kRealMaxExponent && (bits.significand << 1) == 0;
}

}  // namespace peg
