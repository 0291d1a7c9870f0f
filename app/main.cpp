// Pegulator: level, power, voltage and field-strength conversions for radio amateurs.
#include <QApplication>

#include "Unit1.h"
#include "desktop.h"
#include "locale_separator.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    peg::ReadLocaleSeparator();
    peg::InitApplication();

    peg::DesktopBoxes boxes;
    peg::DesktopHelp help(boxes);
    peg::TForm1 form1({boxes, help, peg::ReadLocaleSeparator});
    form1.show();
    return app.exec();
}
