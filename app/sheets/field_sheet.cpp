// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_sheet.h"

namespace peg {

FieldSheet::FieldSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet9>()), page_{PEG_FIELD_CONTROLS(PEG_CONTROL)}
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
    Wire(kFieldTable, page_);
}

}  // namespace peg
