#include "dbm_sheet.h"

namespace peg {

DbmSheet::DbmSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet3>()),
      page_{
          .Edit23 = Adapt(ui_.Edit23),
          .Label130 = Adapt(ui_.Label130),
          .Label131 = Adapt(ui_.Label131),
          .Label132 = Adapt(ui_.Label132),
          .Label133 = Adapt(ui_.Label133),
      }
{
    Wire({ui_.Edit23}, [this] { Edit23Change(page_); });
}

}  // namespace peg
