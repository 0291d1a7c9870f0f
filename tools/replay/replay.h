// pegulator-replay: drives the real main window with user actions read as
// text lines and writes down what the user would see after each one.
#pragma once

#include <QMap>
#include <QString>
#include <QTextStream>

class QWidget;

namespace peg {

class TForm1;
class RecordingBoxes;
class RecordingHelp;

class Replay {
public:
    Replay(TForm1& form, RecordingBoxes& boxes, RecordingHelp& help);
    // Runs the script; 0 at its end, 2 at the first line that cannot be run.
    int Run(QTextStream& in, QTextStream& out, QTextStream& err);

private:
    using State = QMap<QString, QString>;
    State Snapshot() const;
    // Empty when the line ran; otherwise the reason it could not.
    QString Execute(const QString& line);
    QWidget* Find(const QString& name) const;
    void ShowPageOf(QWidget* widget);
    void Focus(QWidget* widget);
    void Key(QWidget* target, int key, const QString& text);

    TForm1& form_;
    RecordingBoxes& boxes_;
    RecordingHelp& help_;
};

// Orders control names by their letters, then by their number (Edit2 before Edit10).
bool NaturalLess(const QString& a, const QString& b);

}  // namespace peg
