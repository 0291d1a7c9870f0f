// SPDX-License-Identifier: GPL-3.0-or-later
// Page "Koaxialkabel": the matched-line loss of a length of coaxial cable at
// one of the table's frequencies, with the cable's velocity factor and
// capacitance per metre.
#pragma once

#include "calc/page_table.h"
#include "core/controls.h"

namespace peg {

// The controls, in the struct's order: X(member type, name).
#define PEG_CABLE_LOSS_CONTROLS(X)                                                                                     \
    X(const Choice&, ComboBox1) /* cable: row of the table, -1 none */                                                 \
    X(const Choice&, ComboBox2) /* frequency: column, -1 none */                                                       \
    X(const Entry&, Edit1)      /* length in m */                                                                      \
    X(Caption&, Label139)       /* velocity factor */                                                                  \
    X(Caption&, Label140)       /* capacitance in pF/m */                                                              \
    X(Caption&, Label6)         /* loss in dB */

struct CableLossPage {
    PEG_CABLE_LOSS_CONTROLS(PEG_MEMBER)
};

void ComboBox1Change(const CableLossPage& page);

PEG_PAGE_CONTROLS(CableLossPage, PEG_CABLE_LOSS_CONTROLS, kCableLossControls)

inline constexpr Recalculation kCableLossRecalculations[] = {
    PEG_RECALCULATION(CableLossPage, ComboBox1Change, PEG_INPUT(CableLossPage, ComboBox1),
                      PEG_INPUT(CableLossPage, ComboBox2), PEG_INPUT(CableLossPage, Edit1)),
};
// What the page shows, in its reading order.
inline constexpr PageResult kCableLossResults[] = {
    PEG_RESULT(CableLossPage, Label6, "Dämpfung", "dB"),
    PEG_RESULT(CableLossPage, Label139, "v", ""),
    PEG_RESULT(CableLossPage, Label140, "Kapazität", "pF/m"),
};
inline constexpr PageTable kCableLossTable = {
    "TabSheet6", "cable", kCableLossControls, kCableLossRecalculations, BuildShared<CableLossPage>, kCableLossResults};

}  // namespace peg
