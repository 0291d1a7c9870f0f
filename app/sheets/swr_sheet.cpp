// SPDX-License-Identifier: GPL-3.0-or-later
#include "swr_sheet.h"

namespace peg {

SwrSheet::SwrSheet(Recalculator& recalculator, Dialogs& dialogs, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet8>()), page_{PEG_SWR_CONTROLS(PEG_CONTROL).dialogs = dialogs}
{
    Ink({ui_.GroupBox10, ui_.GroupBox11, ui_.GroupBox12, ui_.GroupBox13, ui_.GroupBox14, ui_.GroupBox16, ui_.Label58,
         ui_.Label59,    ui_.Label60,    ui_.Label61,    ui_.Label62,    ui_.Label63,    ui_.Label64,    ui_.Label65,
         ui_.Label69,    ui_.Label70,    ui_.Label71,    ui_.Label72,    ui_.Label74,    ui_.Label75,    ui_.Label77,
         ui_.Label78,    ui_.Label98,    ui_.Label99,    ui_.Label100,   ui_.Label101,   ui_.Label81,    ui_.Label82,
         ui_.Label83,    ui_.Label84,    ui_.Label85,    ui_.Label88,    ui_.Label89,    ui_.Label90},
        Qt::blue);
    Ink({ui_.Label95}, Qt::red);
    Ink({ui_.Label92, ui_.Label93, ui_.Label94}, kMaroon);
    Ground({ui_.GroupBox10, ui_.GroupBox11, ui_.GroupBox12, ui_.GroupBox13, ui_.GroupBox14}, kLavender);
    Ground({ui_.GroupBox16}, kInfoYellow);
    Wire(kSwrTable, page_);
}

}  // namespace peg
