// SPDX-License-Identifier: GPL-3.0-or-later
// Page "Feldstärke": a far-field strength in V/m, A/m, dBV/m and dBmA/m. In
// the far field E and H are tied by the free-space wave impedance, taken as
// 377 ohm. Four groups, one per input unit, each with its own recalculation;
// none reads or writes the controls of another.
#pragma once

#include "core/controls.h"

namespace peg {

struct FieldPage {
    // "   V/m    =>  "
    const Entry& Edit5;  // E in V/m
    Caption& Label31;    // E in dBV/m
    Caption& Label32;    // H, in the unit of Label35
    Caption& Label35;    // unit of H: " A/m" or "mA/m"
    Caption& Label33;    // H in dBmA/m

    // "   A/m    =>  "
    const Entry& Edit6;  // H in A/m
    Caption& Label37;    // H in dBmA/m
    Caption& Label38;    // E, in the unit of Label41
    Caption& Label41;    // unit of E: " V/m" or "mV/m"
    Caption& Label39;    // E in dBV/m

    // " dBV/m    =>  "
    const Entry& Edit7;  // E in dBV/m, -60 ... 180
    Caption& Label43;    // E, in the unit of Label46
    Caption& Label46;    // unit of E: " V/m" or "mV/m"
    Caption& Label44;    // H, in the unit of Label47
    Caption& Label47;    // unit of H: " A/m" or "mA/m"
    Caption& Label45;    // H in dBmA/m

    // " dBmA/m    =>  "
    const Entry& Edit8;  // H in dBmA/m, -60 ... 180
    Caption& Label49;    // H, in the unit of Label52
    Caption& Label52;    // unit of H: " A/m" or "mA/m"
    Caption& Label50;    // E, in the unit of Label53
    Caption& Label53;    // unit of E: " V/m" or "mV/m"
    Caption& Label51;    // E in dBV/m
};

void Edit5Change(const FieldPage& page);
void Edit6Change(const FieldPage& page);
void Edit7Change(const FieldPage& page);
void Edit8Change(const FieldPage& page);

}  // namespace peg
