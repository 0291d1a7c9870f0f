// SPDX-License-Identifier: GPL-3.0-or-later
// Page "dBµV --> U, S-Wert": a receiver input level to its voltage, and the
// level on a bar-graph S-meter (6 dB per S-step, S9 = 50 µV on HF, 5 µV from
// VHF up).
#pragma once

#include "calc/page_table.h"
#include "core/controls.h"

namespace peg {

// The controls, in the struct's order: X(member type, name).
#define PEG_DBUV_CONTROLS(X)                                                                                           \
    X(const Entry&, Edit24)       /* level in dBµV, -80 to 180 */                                                     \
    X(const Choice&, RadioGroup4) /* meter calibration: 0 "HF", 1 "VHF ..." */                                         \
    X(Caption&, Label136)         /* voltage, in the unit of Label137 */                                               \
    X(Caption&, Label137)         /* voltage unit, or the limit crossed */                                             \
    X(Caption&, Label150)         /* "over" beyond S9 + 60 dB */                                                       \
    X(Bar&, Shape1)               /* green bar, S0 to S9 */                                                            \
    X(Bar&, Shape2)               /* red bar, S9 to S9 + 60 dB */

struct DbuvPage {
    PEG_DBUV_CONTROLS(PEG_MEMBER)
};

void Edit24Change(const DbuvPage& page);

PEG_PAGE_CONTROLS(DbuvPage, PEG_DBUV_CONTROLS, kDbuvControls)

inline constexpr Recalculation kDbuvRecalculations[] = {
    PEG_RECALCULATION(DbuvPage, Edit24Change, PEG_INPUT(DbuvPage, Edit24), PEG_INPUT(DbuvPage, RadioGroup4)),
};
// What the page shows, in its reading order.
inline constexpr PageResult kDbuvResults[] = {
    PEG_WRITTEN_RESULT(DbuvPage, Label136, "Spannung", Label137,
                       "V, mV, µV oder nV; außerhalb des Bereichs „> 1 kV“ oder „< 0.1 nV“"),
    PEG_RESULT(DbuvPage, Shape1, "S-Meter bis S9", "px"),
    PEG_RESULT(DbuvPage, Shape2, "S-Meter über S9", "px"),
    PEG_RESULT(DbuvPage, Label150, "S-Meter", ""),
};
inline constexpr PageTable kDbuvTable = {"TabSheet4",           "dBuV",      kDbuvControls, kDbuvRecalculations,
                                         BuildShared<DbuvPage>, kDbuvResults};

}  // namespace peg
