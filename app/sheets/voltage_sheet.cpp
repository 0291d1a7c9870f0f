// SPDX-License-Identifier: GPL-3.0-or-later
#include "voltage_sheet.h"

namespace peg {

VoltageSheet::VoltageSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet1>()), page_{PEG_VOLTAGE_CONTROLS(PEG_CONTROL)}
{
    Ground({ui_.GroupBox17}, kLavender);
    Ground({ui_.GroupBox18}, kInfoYellow);
    Ink({ui_.Label151}, Qt::blue);
    PixelSize({ui_.Label151}, 16);
    Wire(kVoltageTable, page_);
}

}  // namespace peg
