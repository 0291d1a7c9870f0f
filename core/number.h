// SPDX-License-Identifier: GPL-3.0-or-later
// The number carrier and checked arithmetic.
//
// Every value a calculator keeps between its steps lives in a 6-byte real:
// 40-bit significand, 8-bit exponent, no infinities, no negative zero. All
// arithmetic in between runs on the x87 extended format: a 64-bit significand,
// round to nearest even at every operation, a 15-bit exponent with gradual
// underflow. On x86-64 `long double` is exactly that for +, −, ×, ÷ and square
// root; on every other CPU (or with PEG_SOFT_REAL) `Real` is SoftReal, which
// gives the same bits in software. ln and exp are correctly rounded on both,
// so no displayed digit depends on the platform.
#pragma once

#include <cfloat>

#if defined(PEG_SOFT_REAL) || LDBL_MANT_DIG != 64 || LDBL_MAX_EXP != 16384
#define PEG_REAL_IS_SOFT 1
#include "soft_real.h"
#endif

namespace peg {

#ifdef PEG_REAL_IS_SOFT
using Real = SoftReal;
#else
using Real = long double;
#endif

// Rounds x into the carrier: 40 significant bits, halves away from zero;
// magnitudes below 2^-128 become 0, 2^127 and above raise the overflow fault.
Real Store(Real x);

// Checked operations: each raises the CalcFault of the right kind before a bad
// value exists, so no floating-point flag is ever left behind.
Real Div(Real a, Real b);
Real Ln(Real x);     // correctly rounded to 64 bits
Real Log10(Real x);  // always ln(x) / ln(10), both rounded to 64 bits first
Real Exp(Real x);    // correctly rounded to 64 bits
Real Sqrt(Real x);
// Raises the overflow fault when an intermediate left the extended range.
Real Checked(Real x);

// ln(10) to 64 bits, as every decibel formula uses it.
Real Ln10();

#ifdef PEG_STORE_PROBE
// Sees every value Store returns; defined by the test that compares the
// hardware and the software arithmetic.
void StoreProbe(Real stored);
#endif

}  // namespace peg
