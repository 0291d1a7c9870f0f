// SPDX-License-Identifier: GPL-3.0-or-later
// The sign and exponent field of the x87 extended format, which the software
// carrier computes in and the bit views read.
#pragma once

#include <cstdint>

namespace peg {

inline constexpr int kRealBias = 16383;
inline constexpr std::uint16_t kRealSign = 0x8000;
inline constexpr int kRealMaxExponent = 0x7fff;

}  // namespace peg
