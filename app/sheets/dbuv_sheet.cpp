// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbuv_sheet.h"

#include "widgets/accessibility.h"

namespace peg {

DbuvSheet::DbuvSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet4>()), page_{PEG_DBUV_CONTROLS(PEG_CONTROL)}
{
    ReadMeter(ui_.TrackBar1, ui_.Shape1, ui_.Shape2, ui_.Label150);
    Ink({ui_.Label135, ui_.Label137, ui_.GroupBox21, ui_.Label144, ui_.Label145, ui_.Label146, ui_.Label147,
         ui_.Label148, ui_.Label149, ui_.RadioGroup4},
        Qt::blue);
    Ink({ui_.Label150}, Qt::red);
    PixelSize({ui_.Label135, ui_.Label137, ui_.Label136, ui_.Edit24}, 16);
    PixelSize({ui_.GroupBox21, ui_.Label144, ui_.Label145, ui_.Label146, ui_.Label147, ui_.Label148, ui_.Label149}, 13);
    // The bars' label keeps the page's size inside the larger S-meter caption.
    PixelSize({ui_.Label150}, font().pixelSize());
    Ground({ui_.GroupBox21}, palette().color(QPalette::Button));
    Wire(kDbuvTable, page_);
}

}  // namespace peg
