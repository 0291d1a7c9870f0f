// SPDX-License-Identifier: GPL-3.0-or-later
// Page "dBm --> P, U": a power level to the power and to the voltage it
// produces across 50 ohm.
#pragma once

#include "core/controls.h"

namespace peg {

struct DbmPage {
    const Entry& Edit23;  // power level in dBm, -130 to 90
    Caption& Label130;    // power, in the unit of Label132
    Caption& Label131;    // voltage across 50 ohm, in the unit of Label133
    Caption& Label132;    // power unit, or the limit crossed
    Caption& Label133;    // voltage unit
};

void Edit23Change(const DbmPage& page);

}  // namespace peg
