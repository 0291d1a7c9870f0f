// SPDX-License-Identifier: GPL-3.0-or-later
// Page "SWR": standing-wave ratio, reflection factor and return loss, in five
// groups with a recalculation each.
#pragma once

#include "calc/swr/swr.h"
#include "sheet.h"
#include "ui_swr_sheet.h"

namespace peg {

class SwrSheet : public Sheet {
public:
    // `dialogs` shows the range warnings of the conversion groups.
    SwrSheet(Recalculator& recalculator, Dialogs& dialogs, QWidget* parent);

private:
    Ui::TabSheet8 ui_;
    SwrPage page_;
};

}  // namespace peg
