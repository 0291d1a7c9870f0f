// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbm_sheet.h"

namespace peg {

DbmSheet::DbmSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent),
      ui_(Setup<Ui::TabSheet3>()), page_{PEG_CONTROL(Edit23), PEG_CONTROL(Label130), PEG_CONTROL(Label131),
                                         PEG_CONTROL(Label132), PEG_CONTROL(Label133)}
{
    Ink({ui_.Label129, ui_.Label132, ui_.Label133, ui_.Label134}, Qt::blue);
    PixelSize({ui_.Label129, ui_.Label132, ui_.Label133, ui_.Label134, ui_.Label130, ui_.Label131, ui_.Edit23}, 16);
    Wire({ui_.Edit23}, [this] { Edit23Change(page_); });
}

}  // namespace peg
