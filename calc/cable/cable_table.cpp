// SPDX-License-Identifier: GPL-3.0-or-later
#include "cable_table.h"

namespace peg {

// Looks up one loss; -1 casts to a huge index and at() throws.
Real CableTable::Loss(int row, int column)
{
    return Store(kCables.at(static_cast<std::size_t>(row)).loss.at(static_cast<std::size_t>(column)));
}

}  // namespace peg
