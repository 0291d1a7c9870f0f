// SPDX-License-Identifier: GPL-3.0-or-later
// The exact conversions between decimal and the working precision by integer
// arithmetic on 128 bits: the same bits as the multiple-precision code, for a
// fraction of its cost. 10^k = 5^k · 2^k, so a power of ten is a multiplication
// or a division by a power of five and a shift; the functions that cannot do
// that within 128 bits (very large or very small numbers, long digit strings)
// return nothing, and the caller converts the slow way.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "number.h"

namespace peg {

// An ASCII digit, whatever the locale (std::isdigit follows it).
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// digits · 10^exponent with 10^17 ≤ digits < 10^18.
struct Decimal18 {
    std::uint64_t digits;
    int exponent;
};

// |a| ≠ 0 to 18 significant digits, rounded to nearest from the exact binary
// value, ties to even; or nothing.
std::optional<Decimal18> FastSignificant18(Real a);

// |a| · 10^17 for |a| < 10, rounded to an integer, to nearest with ties to
// even: always exact, at most 10^18.
std::uint64_t ExactDecimals17(Real a);

// A normalised number text (an optional sign, digits, '.', digits, and
// optionally 'e', a sign and digits) rounded once to the working precision,
// to nearest with ties to even; or nothing, always where the result would not
// be a normal number.
std::optional<Real> FastParseNormalised(std::string_view normal);

}  // namespace peg
