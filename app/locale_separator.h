// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the decimal separator from the user's locale into the core.
#pragma once

namespace peg {

// Resets the program's locale to the user's default and takes the first
// character of its decimal separator ("." when it names none).
void ReadLocaleSeparator();

}  // namespace peg
