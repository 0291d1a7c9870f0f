// SPDX-License-Identifier: GPL-3.0-or-later
// DecimalKeyFilter: the key handler of every entry field.
#pragma once

#include <string>
#include <string_view>

namespace peg {

// A typed "." becomes the locale's decimal separator, so the decimal point key
// always types a separator the entry conversion accepts; every other typed
// character passes unchanged. Pasted text never comes through here.
inline std::string DecimalKeyFilter(std::string_view typed, std::string_view separator)
{
    return std::string(typed == "." ? separator : typed);
}

}  // namespace peg
