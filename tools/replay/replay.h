// SPDX-License-Identifier: GPL-3.0-or-later
// pegulator-replay: drives the real main window with user actions read as
// text lines and writes down what the user would see after each one.
#pragma once

#include <QIODevice>
#include <QString>
#include <QTextStream>
#include <vector>

class QWidget;

namespace peg {

class TForm1;
class RecordingBoxes;
class RecordingHelp;

// The longest script line read, without its line end: far more than a paste
// of a full entry written in \u escapes, yet a stream without line ends is
// refused after it instead of being read without end.
inline constexpr qint64 kLineLimit = qint64(1) << 20;

class Replay {
public:
    Replay(TForm1& form, RecordingBoxes& boxes, RecordingHelp& help);
    // Runs the script, UTF-8 lines; 0 at its end, 2 at the first line that
    // cannot be read or run, 3 when the output cannot be written.
    int Run(QIODevice& in, QTextStream& out, QTextStream& err);

private:
    // Finds the controls of the window and of every window opened from it.
    void FindControls();
    bool Has(const QString& name) const;
    // The state of every control, in the order of controls_.
    using State = QStringList;
    State Snapshot() const;
    // Empty when the line ran; otherwise the reason it could not.
    QString Execute(const QString& line);

    enum class ArgumentForm { None, Text, Count };
    struct Argument {
        QString text;
        int count = 0;
    };
    struct Command;
    static const Command kCommands[];
    QString Type(const QString& name, const Argument& argument);
    QString Paste(const QString& name, const Argument& argument);
    QString Erase(const QString& name, const Argument& argument);
    QString Pick(const QString& name, const Argument& argument);
    QString Click(const QString& name, const Argument& argument);
    QString Help(const QString& name, const Argument& argument);
    QString Menu(const QString& name, const Argument& argument);
    QString Press(const QString& name, const Argument& argument);
    QString Dump(const QString& name, const Argument& argument);
    // The control `name` as a T, or null with the reason in `reason`.
    template <class T>
    T* Control(const QString& name, QString& reason, const char* kind) const;
    QWidget* Find(const QString& name) const;
    void ShowPageOf(QWidget* widget);
    void Focus(QWidget* widget);
    void Key(QWidget* target, int key, const QString& text);

    TForm1& form_;
    RecordingBoxes& boxes_;
    RecordingHelp& help_;
    // The controls whose state the output shows, in natural order of names:
    // found at start, and again when a window beyond the nine pages is
    // opened for the first time.
    struct Shown {
        QString name;
        QWidget* widget;
    };
    std::vector<Shown> controls_;
};

// Orders control names by their letters, then by their number (Edit2 before Edit10).
bool NaturalLess(const QString& a, const QString& b);

}  // namespace peg
