// SPDX-License-Identifier: GPL-3.0-or-later
// What every conversion and recalculation must leave behind, whatever the
// entry texts: the checks the fuzz targets make after each run. A broken
// invariant aborts with its reason, which libFuzzer reports with the input.
#pragma once

#include <string>
#include <string_view>

#include "core/number.h"

namespace peg::fuzz {

[[noreturn]] void Broken(const std::string& why);
inline void Require(bool holds, const std::string& why)
{
    if (!holds)
        Broken(why);
}

// Whether `text` has the accepted form of a number with this separator:
// blanks, a sign, digits with the separator and a fraction (at least one
// digit or the separator), an exponent whose digits may be missing, blanks.
// `exponentDigits` receives the exponent's digits.
bool HasNumberForm(std::string_view text, std::string_view separator, std::string& exponentDigits);

// The conversion message for `text`, the text quoted whole up to 60
// characters and as its first 40 and last 10 around "…" beyond that.
std::string ConversionMessage(const std::string& text);

// Whether x is a value the carrier holds: 0, or a magnitude from 2^-128 below
// 2^127 with no more than 40 significant bits.
bool IsCarrierValue(Real x);

// Every value stored since the last call held the carrier's form; the store
// probe checks each one as it happens and counts them.
long StoredCount();

}  // namespace peg::fuzz
