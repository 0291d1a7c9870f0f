// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of the user's locale.
//
// The one piece of global state in the program: read at start-up and again
// whenever the system announces a locale change. Entry conversion and the
// format patterns use it; FixedText always writes '.'.
#pragma once

#include <string>

namespace peg {

// One character, UTF-8 encoded ("," on a German system).
const std::string& DecimalSeparator();
// An empty separator (a locale that names none) means ".".
void SetDecimalSeparator(const std::string& separator);

}  // namespace peg
