// SPDX-License-Identifier: GPL-3.0-or-later
// Page "dBµV --> U, S-Wert": a receiver input level as voltage and on the S-meter.
#pragma once

#include "calc/levels/dbuv.h"
#include "sheet.h"
#include "ui_dbuv_sheet.h"

namespace peg {

class DbuvSheet : public Sheet {
public:
    DbuvSheet(Recalculator& recalculator, QWidget* parent);

private:
    Ui::TabSheet4 ui_;
    DbuvPage page_;
};

}  // namespace peg
