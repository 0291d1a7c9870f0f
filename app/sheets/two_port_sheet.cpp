// SPDX-License-Identifier: GPL-3.0-or-later
#include "two_port_sheet.h"

namespace peg {

TwoPortSheet::TwoPortSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet10>()), page_{PEG_TWO_PORT_CONTROLS(PEG_CONTROL)}
{
    Ink({ui_.Label115, ui_.Label116, ui_.Label121, ui_.Label122, ui_.GroupBox19}, Qt::blue);
    PixelSize({ui_.Label115, ui_.Label116, ui_.Label121, ui_.Label122, ui_.GroupBox19, ui_.Label120}, 19);
    Ink({ui_.Label152, ui_.Label153}, Qt::red);
    PixelSize({ui_.Label152, ui_.Label153}, 16, true);
    Ground({ui_.GroupBox19}, kLavender);
    Ground({ui_.RadioGroup3}, kInfoYellow);
    Wire(kTwoPortTable, page_);
}

}  // namespace peg
