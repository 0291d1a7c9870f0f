// pegulator-replay [--decimal-separator C] < SCRIPT
#include <QApplication>
#include <QTextStream>
#include <cstdio>

#include "Unit1.h"
#include "core/separator.h"
#include "locale_separator.h"
#include "recorder.h"
#include "replay.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    // No screen needed: the real window runs on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QString separator;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--decimal-separator") && i + 1 < args.size() && args[i + 1].size() == 1) {
            separator = args[++i];
        } else {
            std::fprintf(stderr, "usage: pegulator-replay [--decimal-separator C] < SCRIPT\n");
            return 2;
        }
    }
    peg::ReadLocaleSeparator();
    if (!separator.isEmpty())
        peg::SetDecimalSeparator(separator.toStdString());
    peg::InitApplication();

    peg::RecordingBoxes boxes;
    peg::RecordingHelp help;
    peg::Platform platform{boxes, help, {}};
    if (separator.isEmpty())
        platform.readLocale = peg::ReadLocaleSeparator;
    peg::TForm1 form1(platform);
    form1.show();
    form1.activateWindow();
    QApplication::processEvents();

    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    in.setEncoding(QStringConverter::Utf8);
    out.setEncoding(QStringConverter::Utf8);
    peg::Replay replay(form1, boxes, help);
    return replay.Run(in, out, err);
}
