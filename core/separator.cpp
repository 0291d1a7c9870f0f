// SPDX-License-Identifier: GPL-3.0-or-later
#include "separator.h"

namespace peg {

namespace {
std::string separator = ".";
}

const std::string& DecimalSeparator() { return separator; }

void SetDecimalSeparator(const std::string& value) { separator = value.empty() ? "." : value; }

}  // namespace peg
