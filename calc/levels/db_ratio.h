// SPDX-License-Identifier: GPL-3.0-or-later
// Page "dB --> 1:n (P, U)": a level difference to the power and voltage
// ratios 1:n it stands for.
#pragma once

#include "core/controls.h"

namespace peg {

struct DbRatioPage {
    const Entry& Edit22;  // level difference in dB, -120 to 120
    Caption& Label125;    // power ratio n
    Caption& Label126;    // voltage ratio n
};

void Edit22Change(const DbRatioPage& page);

}  // namespace peg
