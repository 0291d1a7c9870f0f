#include "voltage_sheet.h"

namespace peg {

VoltageSheet::VoltageSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet1>()),
      page_{
          .Edit18 = Adapt(ui_.Edit18),
          .Edit19 = Adapt(ui_.Edit19),
          .RadioGroup2 = Adapt(ui_.RadioGroup2),
          .Label104 = Adapt(ui_.Label104),
          .Label106 = Adapt(ui_.Label106),
          .Label107 = Adapt(ui_.Label107),
          .Label108 = Adapt(ui_.Label108),
      }
{
    Wire({ui_.Edit18, ui_.Edit19, ui_.RadioGroup2}, [this] { Edit18Change(page_); });
}

}  // namespace peg
