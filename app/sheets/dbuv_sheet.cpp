// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbuv_sheet.h"

#include "widgets/accessibility.h"

namespace peg {

DbuvSheet::DbuvSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent),
      ui_(Setup<Ui::TabSheet4>()), page_{PEG_CONTROL(Edit24),   PEG_CONTROL(RadioGroup4), PEG_CONTROL(Label136),
                                         PEG_CONTROL(Label137), PEG_CONTROL(Label150),    PEG_CONTROL(Shape1),
                                         PEG_CONTROL(Shape2)}
{
    ReadMeter(ui_.TrackBar1, ui_.Shape1, ui_.Shape2, ui_.Label150);
    Wire({ui_.Edit24, ui_.RadioGroup4}, [this] { Edit24Change(page_); });
}

}  // namespace peg
