// SPDX-License-Identifier: GPL-3.0-or-later
// Page "dBm --> P, U": a power level as power and as voltage across 50 ohm.
#pragma once

#include "calc/levels/dbm.h"
#include "sheet.h"
#include "ui_dbm_sheet.h"

namespace peg {

class DbmSheet : public Sheet {
public:
    DbmSheet(Recalculator& recalculator, QWidget* parent);

private:
    Ui::TabSheet3 ui_;
    DbmPage page_;
};

}  // namespace peg
