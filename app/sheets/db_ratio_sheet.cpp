// SPDX-License-Identifier: GPL-3.0-or-later
#include "db_ratio_sheet.h"

namespace peg {

DbRatioSheet::DbRatioSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent),
      ui_(Setup<Ui::TabSheet2>()), page_{PEG_CONTROL(Edit22), PEG_CONTROL(Label125), PEG_CONTROL(Label126)}
{
    Wire({ui_.Edit22}, [this] { Edit22Change(page_); });
}

}  // namespace peg
