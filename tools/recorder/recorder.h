// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and help requests written down as lines instead of shown:
// for pegulator-replay and the GUI tests.
#pragma once

#include <QStringList>

#include "services.h"

namespace peg {

// Renders s as a JSON string literal: '"' and '\' escaped, control characters
// as \n, \r, \t, \b, \f or \u00xx, every other character as it is.
QString JsonString(const QString& s);

class RecordingBoxes : public MessageBoxes {
public:
    // Each box reads "box CAPTION TEXT ICON" and is closed with OK at once.
    void Show(const QString& caption, const QString& text, bool stopIcon) override
    {
        lines.append(QStringLiteral("box %1 %2 %3")
                         .arg(JsonString(caption), JsonString(text),
                              stopIcon ? QStringLiteral("stop") : QStringLiteral("none")));
    }
    QStringList lines;
};

class RecordingHelp : public HelpViewer {
public:
    void ShowContents(const QString& file) override
    {
        files.append(file);
        lines.append(QStringLiteral("help contents"));
    }
    void ShowContext(const QString& file, int context) override
    {
        files.append(file);
        lines.append(QStringLiteral("help context %1").arg(context));
    }
    QStringList lines;
    QStringList files;
};

}  // namespace peg
