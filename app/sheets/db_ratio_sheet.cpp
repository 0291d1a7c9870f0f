// SPDX-License-Identifier: GPL-3.0-or-later
#include "db_ratio_sheet.h"

namespace peg {

DbRatioSheet::DbRatioSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet2>()), page_{PEG_DB_RATIO_CONTROLS(PEG_CONTROL)}
{
    Ink({ui_.Label123, ui_.Label127, ui_.Label128, ui_.Label124}, Qt::blue);
    PixelSize({ui_.Label123, ui_.Label127, ui_.Label128, ui_.Label125, ui_.Label126, ui_.Edit22}, 16);
    PixelSize({ui_.Label124}, 32);
    Wire(kDbRatioTable, page_);
}

}  // namespace peg
