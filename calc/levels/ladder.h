// SPDX-License-Identifier: GPL-3.0-or-later
// Unit-prefix ladders: a value shown as a number in the unit of the first row
// whose lower bound it reaches.
#pragma once

#include <span>
#include <string>

#include "core/controls.h"
#include "core/number.h"

namespace peg {

// Bounds and multipliers that are no binary fractions (0.001, 1e-6, 1e-9) are
// the nearest 64-bit values: a stored exact decade, which lies just below or
// above it, falls into the row its rounding gives.
struct LadderRow {
    Real bound;  // lower bound of the row, in the base unit; it belongs to the row
    const char* unit;
    Real scale;  // base unit to shown unit; the number is formatted unstored
    int decimals;
};

// Writes the unit of the row that holds x into `unit` and returns the number
// text (FixedText, width 3). The last row takes everything below the others.
std::string LadderText(Real x, std::span<const LadderRow> rows, Caption& unit);

}  // namespace peg
