// SPDX-License-Identifier: GPL-3.0-or-later
// Pegulator: level, power, voltage and field-strength conversions for radio amateurs.
#include <QApplication>

#include "desktop.h"
#include "locale_separator.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    const auto app = peg::StartApplication(argc, argv);
    peg::InitApplication();
    peg::DesktopBoxes boxes;
    peg::DesktopHelp help(boxes);
    const auto form1 = peg::StartMainWindow({boxes, help, peg::ReadLocaleSeparator});
    return QApplication::exec();
}
