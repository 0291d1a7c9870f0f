// SPDX-License-Identifier: GPL-3.0-or-later
// Result texts.
#pragma once

#include <string>

#include "number.h"

namespace peg {

// The result text of a value that cannot be computed from the present entries.
inline constexpr const char* kNoValue = "xxx";

// x with `decimals` decimals and '.' as decimal point whatever the locale,
// halves away from zero, right-aligned in at least `width` characters. From
// 10^36 on, a scientific form with max(2, width - 8) significant digits.
std::string FixedText(Real x, int width, int decimals);

// Format pattern "%3.2f": two decimals with the locale's separator (1000,00).
std::string FormatFixed2(Real x);

// Format pattern "%8.2E": two significant digits with the locale's separator
// and an exponent of at least three digits (1,3E+006), at least 8 wide.
std::string FormatScientific2(Real x);

}  // namespace peg
