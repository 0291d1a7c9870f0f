#include "swr_sheet.h"

namespace peg {

SwrSheet::SwrSheet(Recalculator& recalculator, Dialogs& dialogs, QWidget* parent)
    : Sheet(recalculator, parent), ui_(Setup<Ui::TabSheet8>()),
      page_{
          .Edit9 = Adapt(ui_.Edit9),
          .Edit10 = Adapt(ui_.Edit10),
          .Label29 = Adapt(ui_.Label29),
          .Label56 = Adapt(ui_.Label56),
          .Label57 = Adapt(ui_.Label57),
          .Edit11 = Adapt(ui_.Edit11),
          .Edit12 = Adapt(ui_.Edit12),
          .Label66 = Adapt(ui_.Label66),
          .Label67 = Adapt(ui_.Label67),
          .Label68 = Adapt(ui_.Label68),
          .Edit13 = Adapt(ui_.Edit13),
          .Label73 = Adapt(ui_.Label73),
          .Label96 = Adapt(ui_.Label96),
          .Edit14 = Adapt(ui_.Edit14),
          .Label76 = Adapt(ui_.Label76),
          .Label97 = Adapt(ui_.Label97),
          .Edit15 = Adapt(ui_.Edit15),
          .Edit16 = Adapt(ui_.Edit16),
          .Label79 = Adapt(ui_.Label79),
          .Label80 = Adapt(ui_.Label80),
          .Edit17 = Adapt(ui_.Edit17),
          .Label86 = Adapt(ui_.Label86),
          .Label87 = Adapt(ui_.Label87),
          .dialogs = dialogs,
      }
{
    Wire({ui_.Edit9, ui_.Edit10}, [this] { Edit9Change(page_); });
    Wire({ui_.Edit11, ui_.Edit12}, [this] { Edit11Change(page_); });
    Wire({ui_.Edit13}, [this] { Edit13Change(page_); });
    Wire({ui_.Edit14}, [this] { Edit14Change(page_); });
    Wire({ui_.Edit15, ui_.Edit16}, [this] { Edit15Change(page_); });
    Wire({ui_.Edit17}, [this] { Edit17Change(page_); });
}

}  // namespace peg
