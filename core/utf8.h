// SPDX-License-Identifier: GPL-3.0-or-later
// Strict UTF-8, as text from outside the program (a script line, a command
// line word) must be before it reaches an entry.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace peg {

// The length of a strict UTF-8 text in UTF-16 units, or nothing when it is
// not UTF-8 (stray or missing continuation bytes, overlong forms, surrogates,
// beyond U+10FFFF).
std::optional<std::size_t> Utf16Length(std::string_view text);

}  // namespace peg
