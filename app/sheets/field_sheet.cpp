// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_sheet.h"

namespace peg {

FieldSheet::FieldSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent),
      ui_(Setup<Ui::TabSheet9>()), page_{PEG_CONTROL(Edit5),   PEG_CONTROL(Label31), PEG_CONTROL(Label32),
                                         PEG_CONTROL(Label35), PEG_CONTROL(Label33), PEG_CONTROL(Edit6),
                                         PEG_CONTROL(Label37), PEG_CONTROL(Label38), PEG_CONTROL(Label41),
                                         PEG_CONTROL(Label39), PEG_CONTROL(Edit7),   PEG_CONTROL(Label43),
                                         PEG_CONTROL(Label46), PEG_CONTROL(Label44), PEG_CONTROL(Label47),
                                         PEG_CONTROL(Label45), PEG_CONTROL(Edit8),   PEG_CONTROL(Label49),
                                         PEG_CONTROL(Label52), PEG_CONTROL(Label50), PEG_CONTROL(Label53),
                                         PEG_CONTROL(Label51)}
{
    Ink({ui_.GroupBox6, ui_.GroupBox7, ui_.GroupBox8, ui_.GroupBox9, ui_.Label34, ui_.Label35, ui_.Label36, ui_.Label40,
         ui_.Label41, ui_.Label42, ui_.Label46, ui_.Label47, ui_.Label48, ui_.Label52, ui_.Label53, ui_.Label54},
        Qt::blue);
    Ink({ui_.GroupBox15, ui_.Label91}, Qt::red);
    Ground({ui_.GroupBox6, ui_.GroupBox7, ui_.GroupBox8, ui_.GroupBox9}, kLavender);
    Ground({ui_.GroupBox15, ui_.Label91}, kInfoYellow);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(19);
    ui_.Label91->setFont(arial);
    // Four independent groups: each entry runs its own group alone.
    Wire({ui_.Edit5}, [this] { Edit5Change(page_); });
    Wire({ui_.Edit6}, [this] { Edit6Change(page_); });
    Wire({ui_.Edit7}, [this] { Edit7Change(page_); });
    Wire({ui_.Edit8}, [this] { Edit8Change(page_); });
}

}  // namespace peg
