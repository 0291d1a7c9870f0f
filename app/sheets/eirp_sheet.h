// SPDX-License-Identifier: GPL-3.0-or-later
// Page "EIRP/ERP": a transmitter's power through its feed cable into the
// antenna, as EIRP, ERP and the level at each point of the chain.
#pragma once

#include "calc/cable/eirp.h"
#include "sheet.h"
#include "ui_eirp_sheet.h"

namespace peg {

class EirpSheet : public Sheet {
public:
    EirpSheet(Recalculator& recalculator, QWidget* parent);

private:
    Ui::TabSheet7 ui_;
    EirpPage page_;
};

}  // namespace peg
