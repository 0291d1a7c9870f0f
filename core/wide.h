// SPDX-License-Identifier: GPL-3.0-or-later
// 128-bit integer helpers shared by the exact integer paths of core (ln, exp,
// square root, decimal conversions). Only core's sources use it.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>

#include "real_bits.h"

namespace peg::wide {

using U128 = unsigned __int128;

inline constexpr U128 kOne = 1;

inline int BitLength(U128 x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// (x + sticky) · 2^f for x > 0 rounded to 64 bits, to nearest with ties to
// even, as the bits of a positive normal number; `sticky` stands for a
// fraction in (0, 1) below x's last bit (x then has at least 65 bits).
// Nothing where the result is not a normal number.
inline std::optional<RealBits> RoundNormal(U128 x, int f, bool sticky = false)
{
    const int top = BitLength(x) - 1;
    int biased = top + f + kRealBias;
    std::uint64_t significand = 0;
    if (top <= 63) {
        significand = static_cast<std::uint64_t>(x << (63 - top));
    } else {
        const int cut = top - 63;
        significand = static_cast<std::uint64_t>(x >> cut);
        const U128 rest = x & ((kOne << cut) - 1);
        const U128 half = kOne << (cut - 1);
        if (rest > half || (rest == half && (sticky || (significand & 1) != 0))) {
            if (++significand == 0) {
                significand = std::uint64_t{1} << 63;
                ++biased;
            }
        }
    }
    if (biased < 1 || biased >= kRealMaxExponent)
        return std::nullopt;
    return RealBits{static_cast<std::uint16_t>(biased), significand};
}

}  // namespace peg::wide
