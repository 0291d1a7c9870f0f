#include "db_ratio_sheet.h"

namespace peg {

DbRatioSheet::DbRatioSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet2>()),
      page_{
          .Edit22 = Adapt(ui_.Edit22),
          .Label125 = Adapt(ui_.Label125),
          .Label126 = Adapt(ui_.Label126),
      }
{
    Wire({ui_.Edit22}, [this] { Edit22Change(page_); });
}

}  // namespace peg
