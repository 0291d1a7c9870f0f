// SPDX-License-Identifier: GPL-3.0-or-later
// Page "U --> dBµV, W, dBm ": a sinusoidal voltage to its level, and the power
// and power level it drives into a resistance.
#pragma once

#include "core/controls.h"

namespace peg {

struct VoltagePage {
    const Entry& Edit18;        // U in volts
    const Entry& Edit19;        // R in ohms
    const Choice& RadioGroup2;  // kind of U: 0 "Uss", 1 "Us", 2 "Ueff"
    Caption& Label104;          // level in dBµV
    Caption& Label106;          // power, in the unit of Label107
    Caption& Label107;          // power unit
    Caption& Label108;          // level in dBm
};

void Edit18Change(const VoltagePage& page);

}  // namespace peg
