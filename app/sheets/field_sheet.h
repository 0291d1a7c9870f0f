// SPDX-License-Identifier: GPL-3.0-or-later
// Page "Feldstärke": far-field strength among V/m, A/m, dBV/m and dBmA/m.
#pragma once

#include "calc/field/field.h"
#include "sheet.h"
#include "ui_field_sheet.h"

namespace peg {

class FieldSheet : public Sheet {
public:
    FieldSheet(Recalculator& recalculator, QWidget* parent);

private:
    Ui::TabSheet9 ui_;
    FieldPage page_;
};

}  // namespace peg
