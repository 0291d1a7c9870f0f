#include "field_sheet.h"

namespace peg {

FieldSheet::FieldSheet(Recalculator& recalculator, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet9>()),
      page_{
          .Edit5 = Adapt(ui_.Edit5),
          .Label31 = Adapt(ui_.Label31),
          .Label32 = Adapt(ui_.Label32),
          .Label35 = Adapt(ui_.Label35),
          .Label33 = Adapt(ui_.Label33),
          .Edit6 = Adapt(ui_.Edit6),
          .Label37 = Adapt(ui_.Label37),
          .Label38 = Adapt(ui_.Label38),
          .Label41 = Adapt(ui_.Label41),
          .Label39 = Adapt(ui_.Label39),
          .Edit7 = Adapt(ui_.Edit7),
          .Label43 = Adapt(ui_.Label43),
          .Label46 = Adapt(ui_.Label46),
          .Label44 = Adapt(ui_.Label44),
          .Label47 = Adapt(ui_.Label47),
          .Label45 = Adapt(ui_.Label45),
          .Edit8 = Adapt(ui_.Edit8),
          .Label49 = Adapt(ui_.Label49),
          .Label52 = Adapt(ui_.Label52),
          .Label50 = Adapt(ui_.Label50),
          .Label53 = Adapt(ui_.Label53),
          .Label51 = Adapt(ui_.Label51),
      }
{
    // Four independent groups: each entry runs its own group alone.
    Wire({ui_.Edit5}, [this] { Edit5Change(page_); });
    Wire({ui_.Edit6}, [this] { Edit6Change(page_); });
    Wire({ui_.Edit7}, [this] { Edit7Change(page_); });
    Wire({ui_.Edit8}, [this] { Edit8Change(page_); });
}

}  // namespace peg
