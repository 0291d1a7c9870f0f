// SPDX-License-Identifier: GPL-3.0-or-later
#include "voltage_sheet.h"

namespace peg {

VoltageSheet::VoltageSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent),
      ui_(Setup<Ui::TabSheet1>()), page_{PEG_CONTROL(Edit18),   PEG_CONTROL(Edit19),   PEG_CONTROL(RadioGroup2),
                                         PEG_CONTROL(Label104), PEG_CONTROL(Label106), PEG_CONTROL(Label107),
                                         PEG_CONTROL(Label108)}
{
    Ground({ui_.GroupBox17}, kLavender);
    Ground({ui_.GroupBox18}, kInfoYellow);
    Ink({ui_.Label151}, Qt::blue);
    PixelSize({ui_.Label151}, 16);
    Wire({ui_.Edit18, ui_.Edit19, ui_.RadioGroup2}, [this] { Edit18Change(page_); });
}

}  // namespace peg
