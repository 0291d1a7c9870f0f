// SPDX-License-Identifier: GPL-3.0-or-later
// Page "U, P --> dB, dBµV, dBm": the gain or loss of a two-port.
#pragma once

#include "calc/levels/two_port.h"
#include "sheet.h"
#include "ui_two_port_sheet.h"

namespace peg {

class TwoPortSheet : public Sheet {
public:
    TwoPortSheet(Recalculator& recalculator, QWidget* parent);

private:
    Ui::TabSheet10 ui_;
    TwoPortPage page_;
};

}  // namespace peg
