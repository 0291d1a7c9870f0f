// SPDX-License-Identifier: GPL-3.0-or-later
// Page "Koaxialkabel": the matched-line loss of a length of coaxial cable at
// one of the table's frequencies, with the cable's velocity factor and
// capacitance per metre.
#pragma once

#include "core/controls.h"

namespace peg {

struct CableLossPage {
    const Choice& ComboBox1;  // cable: row of the table, -1 none
    const Choice& ComboBox2;  // frequency: column, -1 none
    const Entry& Edit1;       // length in m
    Caption& Label139;        // velocity factor
    Caption& Label140;        // capacitance in pF/m
    Caption& Label6;          // loss in dB
};

void ComboBox1Change(const CableLossPage& page);

}  // namespace peg
