#include "eirp_sheet.h"

#include "cable_lists.h"

namespace peg {

EirpSheet::EirpSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet7>()),
      page_{
          .ComboBox3 = Adapt(ui_.ComboBox3),
          .ComboBox4 = Adapt(ui_.ComboBox4),
          .Edit2 = Adapt(ui_.Edit2),
          .Edit3 = Adapt(ui_.Edit3),
          .Edit4 = Adapt(ui_.Edit4),
          .RadioGroup1 = Adapt(ui_.RadioGroup1),
          .Label21 = Adapt(ui_.Label21),
          .Label27 = Adapt(ui_.Label27),
          .Label143 = Adapt(ui_.Label143),
          .Label30 = Adapt(ui_.Label30),
          .Label12 = Adapt(ui_.Label12),
          .Label17 = Adapt(ui_.Label17),
          .Label19 = Adapt(ui_.Label19),
          .Label25 = Adapt(ui_.Label25),
          .Label13 = Adapt(ui_.Label13),
          .Label23 = Adapt(ui_.Label23),
      }
{
    Wire({ui_.ComboBox3, ui_.Edit2, ui_.ComboBox4, ui_.Edit3, ui_.Edit4, ui_.RadioGroup1},
         [this] { ComboBox3Change(page_); });
    FillFrequencies(ui_.ComboBox3);
    FillCableNames(ui_.ComboBox4);
}

}  // namespace peg
