// SPDX-License-Identifier: GPL-3.0-or-later
// Page "U --> dBµV, W, dBm ": a voltage to its level, power and power level.
#pragma once

#include "calc/levels/voltage.h"
#include "sheet.h"
#include "ui_voltage_sheet.h"

namespace peg {

class VoltageSheet : public Sheet {
public:
    VoltageSheet(Recalculator& recalculator, QWidget* parent);

private:
    Ui::TabSheet1 ui_;
    VoltagePage page_;
};

}  // namespace peg
