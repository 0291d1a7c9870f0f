// SPDX-License-Identifier: GPL-3.0-or-later
#include "cable_lists.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "calc/cable/cable_table.h"

namespace peg {

namespace {

// Adding the first item selects it; the lists start with none chosen, and
// filling them is no choice of the user's, so it fires nothing.
template <class Texts>
void Fill(QComboBox* list, const Texts& texts)
{
    const QSignalBlocker quiet(list);
    list->clear();
    for (const char* text : texts)
        list->addItem(QString::fromUtf8(text));
    list->setCurrentIndex(-1);
}

}  // namespace

void FillCableNames(QComboBox* list)
{
    std::array<const char*, CableTable::kCables.size()> names{};
    for (std::size_t row = 0; row < names.size(); ++row)
        names[row] = CableTable::kCables[row].name;
    Fill(list, names);
}

void FillFrequencies(QComboBox* list) { Fill(list, CableTable::kFrequencies); }

}  // namespace peg
