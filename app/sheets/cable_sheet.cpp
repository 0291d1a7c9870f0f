#include "cable_sheet.h"

#include "cable_lists.h"

namespace peg {

CableSheet::CableSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet6>()),
      page_{
          .ComboBox1 = Adapt(ui_.ComboBox1),
          .ComboBox2 = Adapt(ui_.ComboBox2),
          .Edit1 = Adapt(ui_.Edit1),
          .Label139 = Adapt(ui_.Label139),
          .Label140 = Adapt(ui_.Label140),
          .Label6 = Adapt(ui_.Label6),
      }
{
    Wire({ui_.ComboBox1, ui_.ComboBox2, ui_.Edit1}, [this] { ComboBox1Change(page_); });
    FillCableNames(ui_.ComboBox1);
    FillFrequencies(ui_.ComboBox2);
}

}  // namespace peg
