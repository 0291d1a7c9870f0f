// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbm_sheet.h"

namespace peg {

DbmSheet::DbmSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet3>()), page_{PEG_DBM_CONTROLS(PEG_CONTROL)}
{
    Ink({ui_.Label129, ui_.Label132, ui_.Label133, ui_.Label134}, Qt::blue);
    PixelSize({ui_.Label129, ui_.Label132, ui_.Label133, ui_.Label134, ui_.Label130, ui_.Label131, ui_.Edit23}, 16);
    Wire(kDbmTable, page_);
}

}  // namespace peg
