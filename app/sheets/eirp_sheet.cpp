// SPDX-License-Identifier: GPL-3.0-or-later
#include "eirp_sheet.h"

#include "cable_lists.h"

namespace peg {

EirpSheet::EirpSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent),
      ui_(Setup<Ui::TabSheet7>()), page_{PEG_CONTROL(ComboBox3), PEG_CONTROL(ComboBox4), PEG_CONTROL(Edit2),
                                         PEG_CONTROL(Edit3),     PEG_CONTROL(Edit4),     PEG_CONTROL(RadioGroup1),
                                         PEG_CONTROL(Label21),   PEG_CONTROL(Label27),   PEG_CONTROL(Label143),
                                         PEG_CONTROL(Label30),   PEG_CONTROL(Label12),   PEG_CONTROL(Label17),
                                         PEG_CONTROL(Label19),   PEG_CONTROL(Label25),   PEG_CONTROL(Label13),
                                         PEG_CONTROL(Label23)}
{
    Wire({ui_.ComboBox3, ui_.Edit2, ui_.ComboBox4, ui_.Edit3, ui_.Edit4, ui_.RadioGroup1},
         [this] { ComboBox3Change(page_); });
    FillFrequencies(ui_.ComboBox3);
    FillCableNames(ui_.ComboBox4);
}

}  // namespace peg
