// SPDX-License-Identifier: GPL-3.0-or-later
#include "swr_sheet.h"

namespace peg {

SwrSheet::SwrSheet(Recalculator& recalculator, Dialogs& dialogs, QWidget* parent)
    : Sheet(recalculator, parent),
      ui_(Setup<Ui::TabSheet8>()), page_{PEG_CONTROL(Edit9),   PEG_CONTROL(Edit10),  PEG_CONTROL(Label29),
                                         PEG_CONTROL(Label56), PEG_CONTROL(Label57), PEG_CONTROL(Edit11),
                                         PEG_CONTROL(Edit12),  PEG_CONTROL(Label66), PEG_CONTROL(Label67),
                                         PEG_CONTROL(Label68), PEG_CONTROL(Edit13),  PEG_CONTROL(Label73),
                                         PEG_CONTROL(Label96), PEG_CONTROL(Edit14),  PEG_CONTROL(Label76),
                                         PEG_CONTROL(Label97), PEG_CONTROL(Edit15),  PEG_CONTROL(Edit16),
                                         PEG_CONTROL(Label79), PEG_CONTROL(Label80), PEG_CONTROL(Edit17),
                                         PEG_CONTROL(Label86), PEG_CONTROL(Label87), .dialogs = dialogs}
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
    Wire({ui_.Edit9, ui_.Edit10}, [this] { Edit9Change(page_); });
    Wire({ui_.Edit11, ui_.Edit12}, [this] { Edit11Change(page_); });
    Wire({ui_.Edit13}, [this] { Edit13Change(page_); });
    Wire({ui_.Edit14}, [this] { Edit14Change(page_); });
    Wire({ui_.Edit15, ui_.Edit16}, [this] { Edit15Change(page_); });
    Wire({ui_.Edit17}, [this] { Edit17Change(page_); });
}

}  // namespace peg
