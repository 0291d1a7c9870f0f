#include "two_port_sheet.h"

namespace peg {

TwoPortSheet::TwoPortSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet10>()),
      page_{
          .Edit20 = Adapt(ui_.Edit20),
          .Edit21 = Adapt(ui_.Edit21),
          .RadioGroup3 = Adapt(ui_.RadioGroup3),
          .Label112 = Adapt(ui_.Label112),
          .Label117 = Adapt(ui_.Label117),
          .Label114 = Adapt(ui_.Label114),
          .Label119 = Adapt(ui_.Label119),
          .Label113 = Adapt(ui_.Label113),
          .Label118 = Adapt(ui_.Label118),
          .Label120 = Adapt(ui_.Label120),
      }
{
    Wire({ui_.Edit20, ui_.Edit21, ui_.RadioGroup3}, [this] { Edit20Change(page_); });
}

}  // namespace peg
