// SPDX-License-Identifier: GPL-3.0-or-later
// Page "EIRP/ERP": a transmitter's power through a feed cable into an
// antenna. The cable loss, the antenna gain over the isotropic radiator, the
// EIRP, and the level in W and dBm at the transmitter, after the cable and as
// ERP (against the half-wave dipole).
#pragma once

#include "core/controls.h"

namespace peg {

struct EirpPage {
    const Choice& ComboBox3;    // frequency: column, -1 none
    const Choice& ComboBox4;    // cable: row, -1 none
    const Entry& Edit2;         // transmitter power P in W
    const Entry& Edit3;         // cable length L in m
    const Entry& Edit4;         // antenna gain in dB
    const Choice& RadioGroup1;  // 0 dBd, 1 dBi
    Caption& Label21;           // cable loss A in dB
    Caption& Label27;           // gain in dBi
    Caption& Label143;          // unit of the EIRP, "W" or "kW"
    Caption& Label30;           // EIRP
    Caption& Label12;           // transmitter power, the entry's text
    Caption& Label17;           // transmitter level in dBm
    Caption& Label19;           // level after the cable in dBm
    Caption& Label25;           // ERP level in dBm
    Caption& Label13;           // power after the cable in W
    Caption& Label23;           // ERP in W
};

void ComboBox3Change(const EirpPage& page);

}  // namespace peg
