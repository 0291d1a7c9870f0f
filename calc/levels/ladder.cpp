// SPDX-License-Identifier: GPL-3.0-or-later
#include "ladder.h"

#include "core/text.h"

namespace peg {

// Takes the first row whose bound x reaches, so rows must be non-empty and sorted by falling
// bound.
std::string LadderText(Real x, std::span<const LadderRow> rows, Caption& unit)
{
    // The last row's own bound is never compared.
    const LadderRow* row = &rows.back();
    for (const LadderRow& candidate : rows.first(rows.size() - 1))
        if (x >= candidate.bound) {
            row = &candidate;
            break;
        }
    unit.SetText(row->unit);
    return FixedText(x * row->scale, 3, row->decimals);
}

}  // namespace peg
