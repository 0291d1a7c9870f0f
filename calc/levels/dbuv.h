// SPDX-License-Identifier: GPL-3.0-or-later
// Page "dBµV --> U, S-Wert": a receiver input level to its voltage, and the
// level on a bar-graph S-meter (6 dB per S-step, S9 = 50 µV on HF, 5 µV from
// VHF up).
#pragma once

#include "core/controls.h"

namespace peg {

struct DbuvPage {
    const Entry& Edit24;        // level in dBµV, -80 to 180
    const Choice& RadioGroup4;  // meter calibration: 0 "HF", 1 "VHF ..."
    Caption& Label136;          // voltage, in the unit of Label137
    Caption& Label137;          // voltage unit, or the limit crossed
    Caption& Label150;          // "over" beyond S9 + 60 dB
    Bar& Shape1;                // green bar, S0 to S9
    Bar& Shape2;                // red bar, S9 to S9 + 60 dB
};

void Edit24Change(const DbuvPage& page);

}  // namespace peg
