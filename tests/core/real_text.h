// SPDX-License-Identifier: GPL-3.0-or-later
// Working-precision values in test messages, as their x87 bits: the same text
// on every CPU and for both arithmetics.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>

#include "core/real_bits.h"

namespace peg {

inline std::string BitsText(Real x)
{
    const RealBits bits = BitsOf(x);
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", bits.signExponent,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

#ifdef PEG_REAL_IS_SOFT
// GoogleTest prints a value it compares through this.
inline void PrintTo(const SoftReal& x, std::ostream* os) { *os << BitsText(x); }
#endif

}  // namespace peg
