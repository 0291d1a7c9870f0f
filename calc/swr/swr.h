// SPDX-License-Identifier: GPL-3.0-or-later
// Page "SWR": mismatch on a line, in the three measures a radio amateur meets:
// the standing-wave ratio s (VSWR), the reflection factor r and the return
// loss a in dB. Five groups, each with its own recalculation; none reads or
// writes the fields of another.
#pragma once

#include "core/controls.h"

namespace peg {

struct SwrPage {
    // " U --> s, r, a ": forward and reflected voltage, in any one unit.
    const Entry& Edit9;   // Uv
    const Entry& Edit10;  // Ur
    Caption& Label29;     // s
    Caption& Label56;     // r
    Caption& Label57;     // a in dB

    // " R --> s, r, a ": a resistive load on a line.
    const Entry& Edit11;  // R, load resistance
    const Entry& Edit12;  // ZL, characteristic impedance
    Caption& Label66;     // s
    Caption& Label67;     // r, signed: negative below ZL
    Caption& Label68;     // a in dB

    // " r <--> s --> a ": two conversions sharing one box.
    Entry& Edit13;     // r, -1 ... +1
    Caption& Label73;  // s from r
    Caption& Label96;  // a from r, in dB
    Entry& Edit14;     // s, 1 ...
    Caption& Label76;  // r from s
    Caption& Label97;  // a from s, in dB

    // " s --> R ": the two resistive loads giving s on ZL.
    Entry& Edit15;        // s, 1 ...
    const Entry& Edit16;  // ZL
    Caption& Label79;     // R1 = s · ZL
    Caption& Label80;     // R2 = ZL / s

    // " a --> r, s ": return loss back to s and r.
    Entry& Edit17;     // a in dB, 0 ...
    Caption& Label86;  // s from a
    Caption& Label87;  // r from a

    Dialogs& dialogs;  // the range warning of the last three groups
};

void Edit9Change(const SwrPage& page);
void Edit11Change(const SwrPage& page);
void Edit13Change(const SwrPage& page);
void Edit14Change(const SwrPage& page);
void Edit15Change(const SwrPage& page);
void Edit17Change(const SwrPage& page);

}  // namespace peg
