// SPDX-License-Identifier: GPL-3.0-or-later
// pegulator-replay [--decimal-separator C] < SCRIPT
#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "locale_separator.h"
#include "recorder.h"
#include "replay.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    peg::PreferOffscreen();
    QApplication app(argc, argv);

    std::optional<std::string> separator;
    const QStringList args = QApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--decimal-separator") && i + 1 < args.size() && args[i + 1].size() == 1) {
            separator = args[++i].toStdString();
        } else {
            std::fprintf(stderr, "usage: pegulator-replay [--decimal-separator C] < SCRIPT\n");
            return 2;
        }
    }
    peg::InitApplication(separator);

    peg::RecordingBoxes boxes;
    peg::RecordingHelp help;
    const auto form1 = peg::StartMainWindow({boxes, help, separator ? nullptr : peg::ReadLocaleSeparator});

    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pegulator-replay: cannot read standard input\n");
        return 2;
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    peg::Replay replay(*form1, boxes, help);
    return replay.Run(in, out, err);
}
