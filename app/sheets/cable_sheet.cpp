// SPDX-License-Identifier: GPL-3.0-or-later
#include "cable_sheet.h"

#include "cable_lists.h"

namespace peg {

CableSheet::CableSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent),
      ui_(Setup<Ui::TabSheet6>()), page_{PEG_CONTROL(ComboBox1), PEG_CONTROL(ComboBox2), PEG_CONTROL(Edit1),
                                         PEG_CONTROL(Label139),  PEG_CONTROL(Label140),  PEG_CONTROL(Label6)}
{
    Wire({ui_.ComboBox1, ui_.ComboBox2, ui_.Edit1}, [this] { ComboBox1Change(page_); });
    FillCableNames(ui_.ComboBox1);
    FillFrequencies(ui_.ComboBox2);
}

}  // namespace peg
