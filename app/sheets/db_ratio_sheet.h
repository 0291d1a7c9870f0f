// SPDX-License-Identifier: GPL-3.0-or-later
// Page "dB --> 1:n (P, U)": a level difference as power and voltage ratio.
#pragma once

#include "calc/levels/db_ratio.h"
#include "sheet.h"
#include "ui_db_ratio_sheet.h"

namespace peg {

class DbRatioSheet : public Sheet {
public:
    DbRatioSheet(Recalculator& recalculator, QWidget* parent);

private:
    Ui::TabSheet2 ui_;
    DbRatioPage page_;
};

}  // namespace peg
