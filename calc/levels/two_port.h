// SPDX-License-Identifier: GPL-3.0-or-later
// Page "U, P --> dB, dBµV, dBm": the gain or loss of a two-port from the
// values at its input and output, with the level of each side.
#pragma once

#include "core/controls.h"

namespace peg {

struct TwoPortPage {
    const Entry& Edit20;        // output value, in W or V
    const Entry& Edit21;        // input value, in W or V
    const Choice& RadioGroup3;  // quantity: 0 "Leistung" (power), 1 "Spannung" (voltage)
    Caption& Label112;          // unit of the input value
    Caption& Label117;          // unit of the output value
    Caption& Label114;          // unit of the input level
    Caption& Label119;          // unit of the output level
    Caption& Label113;          // output level
    Caption& Label118;          // input level
    Caption& Label120;          // gain a in dB; negative is a loss
};

void Edit20Change(const TwoPortPage& page);

}  // namespace peg
