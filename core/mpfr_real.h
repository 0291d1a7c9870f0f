// SPDX-License-Identifier: GPL-3.0-or-later
// Between the working precision and GNU MPFR, for what must be correctly
// rounded on every CPU: ln and exp where the fast path cannot decide, and the exact
// conversions between decimal text and binary. Only core's sources use it.
#pragma once

#include <cstdint>  // before mpfr.h: it declares the intmax_t functions only then

#include <mpfr.h>

#include "number.h"

namespace peg {

// While alive, MPFR rounds like the x87 format: 64-bit significands,
// overflow beyond (2 − 2^-63)·2^16383, and (with RoundedToReal) subnormals
// down to 2^-16445. MPFR's exponents count from 0.5, hence -16444 and 16384.
class ExtendedRange {
public:
    ExtendedRange();
    ~ExtendedRange();
    ExtendedRange(const ExtendedRange&) = delete;
    ExtendedRange& operator=(const ExtendedRange&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

// x exactly, into a variable of at least 64 bits.
void SetExact(mpfr_ptr out, Real x);

// A result of MPFR at 64 bits with its ternary value, computed inside an
// ExtendedRange, rounded once more where it is subnormal, as a Real.
Real RoundedToReal(mpfr_ptr x, int ternary);

}  // namespace peg
