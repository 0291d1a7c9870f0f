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
    Wire({ui_.Edit9, ui_.Edit10}, [this] { Edit9Change(page_); });
    Wire({ui_.Edit11, ui_.Edit12}, [this] { Edit11Change(page_); });
    Wire({ui_.Edit13}, [this] { Edit13Change(page_); });
    Wire({ui_.Edit14}, [this] { Edit14Change(page_); });
    Wire({ui_.Edit15, ui_.Edit16}, [this] { Edit15Change(page_); });
    Wire({ui_.Edit17}, [this] { Edit17Change(page_); });
}

}  // namespace peg
