#include "dbuv_sheet.h"

namespace peg {

DbuvSheet::DbuvSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet4>()),
      page_{
          .Edit24 = Adapt(ui_.Edit24),
          .RadioGroup4 = Adapt(ui_.RadioGroup4),
          .Label136 = Adapt(ui_.Label136),
          .Label137 = Adapt(ui_.Label137),
          .Label150 = Adapt(ui_.Label150),
          .Shape1 = Adapt(ui_.Shape1),
          .Shape2 = Adapt(ui_.Shape2),
      }
{
    Wire({ui_.Edit24, ui_.RadioGroup4}, [this] { Edit24Change(page_); });
}

}  // namespace peg
