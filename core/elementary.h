// SPDX-License-Identifier: GPL-3.0-or-later
// ln, exp and the square root of the working precision by exact integer
// arithmetic: the same operations, hence the same bits, on every CPU and for
// both arithmetics, and far faster than a multiple-precision library.
//
// FastLn and FastExp evaluate with an error bound far below the rounding step
// and return a value only where every number within that bound rounds to the
// same 64-bit value, which is then the correctly rounded result. Otherwise
// (the exact result lies too close to a rounding boundary, or the result
// would be subnormal, infinite or undefined) they return nothing, and the
// caller computes the result the slow way.
#pragma once

#include <optional>

#include "number.h"

namespace peg {

// ln(x) for a positive x, or nothing.
std::optional<Real> FastLn(Real x);

// exp(x), or nothing.
std::optional<Real> FastExp(Real x);

// The square root of x ≥ 0 (or −0, or +infinity), correctly rounded to 64
// bits, always.
Real ExactSqrt(Real x);

}  // namespace peg
