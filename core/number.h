// The number carrier and checked arithmetic.
//
// Every value a calculator keeps between its steps lives in a 6-byte real:
// 40-bit significand, 8-bit exponent, no infinities, no negative zero. All
// arithmetic in between runs on the x87 extended format (64-bit significand,
// 15-bit exponent), which is exactly what `long double` is on x86-64.
#pragma once

#include <cfloat>

namespace peg {

static_assert(LDBL_MANT_DIG == 64, "the arithmetic needs x87 extended long double (64-bit significand)");

using Real = long double;

// Rounds x into the carrier: 40 significant bits, halves away from zero;
// magnitudes below 2^-128 become 0, 2^127 and above raise the overflow fault.
Real Store(Real x);

// Checked operations: each raises the CalcFault of the right kind before a bad
// value exists, so no floating-point flag is ever left behind.
Real Div(Real a, Real b);
Real Ln(Real x);
Real Log10(Real x);  // always ln(x) / ln(10), both rounded to 64 bits first
Real Exp(Real x);
Real Sqrt(Real x);
// Raises the overflow fault when an intermediate left the extended range.
Real Checked(Real x);

// ln(10) to 64 bits, as every decibel formula uses it.
Real Ln10();

}  // namespace peg
