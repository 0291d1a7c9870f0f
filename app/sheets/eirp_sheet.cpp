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
    Ink({ui_.Label28, ui_.Label55, ui_.GroupBox5, ui_.Label143}, Qt::red);
    Ink({ui_.GroupBox4, ui_.GroupBox1, ui_.GroupBox2, ui_.GroupBox3, ui_.Label15, ui_.Label16, ui_.Label18, ui_.Label20,
         ui_.Label24, ui_.Label26, ui_.Label9, ui_.Label10, ui_.Label11, ui_.Label22, ui_.Label14, ui_.RadioGroup1},
        Qt::blue);
    Ground({ui_.GroupBox4, ui_.GroupBox1, ui_.GroupBox2, ui_.GroupBox3, ui_.GroupBox5}, kLavender);
    Ground({ui_.RadioGroup1}, kInfoYellow);
    ui_.RadioGroup1->setProperty("buttonSpacing", 3);
    PixelSize({ui_.Label143}, 16);
    Wire({ui_.ComboBox3, ui_.Edit2, ui_.ComboBox4, ui_.Edit3, ui_.Edit4, ui_.RadioGroup1},
         [this] { ComboBox3Change(page_); });
    FillFrequencies(ui_.ComboBox3);
    FillCableNames(ui_.ComboBox4);
}

}  // namespace peg
