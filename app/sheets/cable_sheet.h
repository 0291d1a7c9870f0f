// SPDX-License-Identifier: GPL-3.0-or-later
// Page "Koaxialkabel": the loss of a length of coaxial cable, with the
// cable's velocity factor and capacitance.
#pragma once

#include "calc/cable/cable_loss.h"
#include "sheet.h"
#include "ui_cable_sheet.h"

namespace peg {

class CableSheet : public Sheet {
public:
    CableSheet(Recalculator& recalculator, QWidget* parent);

private:
    Ui::TabSheet6 ui_;
    CableLossPage page_;
};

}  // namespace peg
