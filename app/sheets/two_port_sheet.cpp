// SPDX-License-Identifier: GPL-3.0-or-later
#include "two_port_sheet.h"

namespace peg {

TwoPortSheet::TwoPortSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent),
      ui_(Setup<Ui::TabSheet10>()), page_{PEG_CONTROL(Edit20),   PEG_CONTROL(Edit21),   PEG_CONTROL(RadioGroup3),
                                          PEG_CONTROL(Label112), PEG_CONTROL(Label117), PEG_CONTROL(Label114),
                                          PEG_CONTROL(Label119), PEG_CONTROL(Label113), PEG_CONTROL(Label118),
                                          PEG_CONTROL(Label120)}
{
    Wire({ui_.Edit20, ui_.Edit21, ui_.RadioGroup3}, [this] { Edit20Change(page_); });
}

}  // namespace peg
