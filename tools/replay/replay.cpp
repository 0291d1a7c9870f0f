#include "replay.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

#include "Unit1.h"
#include "Unit2.h"
#include "recorder.h"
#include "widgets/page_control.h"
#include "widgets/radio_group.h"
#include "widgets/shape.h"

namespace peg {

namespace {

const QRegularExpression& ControlName()
{
    static const QRegularExpression name(QStringLiteral("^(Edit|Label|ComboBox|RadioGroup|Shape)(\\d+)$"));
    return name;
}

std::pair<QString, int> SplitName(const QString& name)
{
    static const QRegularExpression parts(QStringLiteral("^(\\D*)(\\d*)$"));
    const auto match = parts.match(name);
    return {match.captured(1), match.captured(2).isEmpty() ? -1 : match.captured(2).toInt()};
}

std::optional<QString> ParseText(const QString& literal)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(("[" + literal + "]").toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || doc.array().size() != 1 || !doc.array().at(0).isString())
        return std::nullopt;
    return doc.array().at(0).toString();
}

std::optional<int> ParseCount(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

}  // namespace

bool NaturalLess(const QString& a, const QString& b)
{
    return SplitName(a) < SplitName(b);
}

Replay::Replay(TForm1& form, RecordingBoxes& boxes, RecordingHelp& help) : form_(form), boxes_(boxes), help_(help) {}

Replay::State Replay::Snapshot() const
{
    State state;
    for (QWidget* w : form_.findChildren<QWidget*>(ControlName())) {
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            state[w->objectName()] = JsonString(edit->text());
        else if (auto* label = qobject_cast<QLabel*>(w))
            state[w->objectName()] = JsonString(label->text());
        else if (auto* box = qobject_cast<QComboBox*>(w))
            state[w->objectName()] = QString::number(box->currentIndex());
        else if (auto* group = qobject_cast<RadioGroup*>(w))
            state[w->objectName()] = QString::number(group->itemIndex());
        else if (auto* shape = qobject_cast<Shape*>(w))
            state[w->objectName()] = QString::number(shape->width());
    }
    state[QStringLiteral("AboutBox")] = form_.AboutBox()->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
    return state;
}

QWidget* Replay::Find(const QString& name) const
{
    if (name == QLatin1String("AboutBox"))
        return form_.AboutBox();
    if (name == QLatin1String("Form1"))
        return &form_;
    return form_.findChild<QWidget*>(name);
}

void Replay::ShowPageOf(QWidget* widget)
{
    PageControl* pages = form_.PageControl1();
    for (int i = 0; i < pages->count(); ++i)
        if (pages->page(i)->isAncestorOf(widget))
            pages->setCurrentIndex(i);
}

void Replay::Focus(QWidget* widget)
{
    ShowPageOf(widget);
    widget->setFocus(Qt::OtherFocusReason);
}

// A key press as the keyboard would deliver it: through the event filters of
// the receiver, and on to its parents when it ignores the key.
void Replay::Key(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

QString Replay::Execute(const QString& line)
{
    const QString command = line.section(QLatin1Char(' '), 0, 0);
    const QString name = line.section(QLatin1Char(' '), 1, 1);
    const QString argument = line.section(QLatin1Char(' '), 2);
    const bool hasName = !name.isEmpty();

    if (command == QLatin1String("dump"))
        return hasName ? QStringLiteral("dump takes no arguments") : QString();

    static const QStringList commands = {"type", "paste", "erase", "pick", "click", "help", "menu", "press"};
    if (!commands.contains(command))
        return QStringLiteral("unknown command '%1'").arg(command);
    if (!hasName)
        return QStringLiteral("%1 needs a control name").arg(command);
    const bool needsArgument = command == "type" || command == "paste" || command == "erase" || command == "pick" ||
                               command == "click";
    if (needsArgument == argument.isEmpty())
        return needsArgument ? QStringLiteral("%1 needs an argument").arg(command)
                             : QStringLiteral("%1 takes no argument").arg(command);

    if (command == QLatin1String("menu")) {
        QAction* action = name == QLatin1String("Info1") ? form_.Info1()
                          : name == QLatin1String("Help1") ? form_.Help1()
                                                            : nullptr;
        if (!action)
            return QStringLiteral("no menu command '%1'").arg(name);
        action->trigger();
        return {};
    }

    QWidget* widget = Find(name);
    if (!widget)
        return QStringLiteral("no control '%1'").arg(name);

    if (command == QLatin1String("type") || command == QLatin1String("paste") || command == QLatin1String("erase")) {
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (!edit)
            return QStringLiteral("'%1' is not an entry").arg(name);
        if (command == QLatin1String("erase")) {
            const auto count = ParseCount(argument);
            if (!count)
                return QStringLiteral("bad count '%1'").arg(argument);
            Focus(edit);
            edit->end(false);
            for (int i = 0; i < *count; ++i)
                Key(edit, Qt::Key_Backspace, {});
            return {};
        }
        const auto text = ParseText(argument);
        if (!text)
            return QStringLiteral("bad text %1").arg(argument);
        if (command == QLatin1String("paste")) {
            edit->setText(*text);
            return {};
        }
        Focus(edit);
        edit->end(false);
        for (const uint ch : text->toUcs4()) {
            const QString typed = QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1);
            const int key = ch >= 0x20 && ch < 0x7f ? int(QChar(ch).toUpper().unicode()) : int(Qt::Key_unknown);
            Key(edit, key, typed);
        }
        return {};
    }

    if (command == QLatin1String("pick") || command == QLatin1String("click")) {
        const auto index = ParseCount(argument);
        if (command == QLatin1String("pick")) {
            auto* box = qobject_cast<QComboBox*>(widget);
            if (!box)
                return QStringLiteral("'%1' is not a list").arg(name);
            if (!index || *index >= box->count())
                return QStringLiteral("no item %1 in '%2'").arg(argument, name);
            box->setCurrentIndex(*index);
            return {};
        }
        auto* group = qobject_cast<RadioGroup*>(widget);
        if (!group)
            return QStringLiteral("'%1' is not a radio group").arg(name);
        if (!index || *index >= group->items().size())
            return QStringLiteral("no button %1 in '%2'").arg(argument, name);
        ShowPageOf(group);
        group->button(*index)->click();
        return {};
    }

    if (command == QLatin1String("help")) {
        Focus(widget);
        QWidget* focused = widget->focusProxy() ? widget->focusProxy() : widget;
        Key(focused, Qt::Key_F1, {});
        return {};
    }

    // press
    auto* button = qobject_cast<QPushButton*>(widget);
    if (!button)
        return QStringLiteral("'%1' is not a button").arg(name);
    button->click();
    return {};
}

int Replay::Run(QTextStream& in, QTextStream& out, QTextStream& err)
{
    int number = 0;
    while (!in.atEnd()) {
        QString line = in.readLine();
        ++number;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;

        const State before = Snapshot();
        boxes_.lines.clear();
        help_.lines.clear();
        const QString reason = Execute(line);
        if (!reason.isEmpty()) {
            out.flush();
            err << "line " << number << ": " << reason << Qt::endl;
            return 2;
        }
        QApplication::processEvents();

        out << "> " << line << '\n';
        for (const QString& box : boxes_.lines)
            out << box << '\n';
        for (const QString& help : help_.lines)
            out << help << '\n';
        const State after = Snapshot();
        const bool dump = line.section(QLatin1Char(' '), 0, 0) == QLatin1String("dump");
        QStringList names = after.keys();
        std::sort(names.begin(), names.end(), NaturalLess);
        for (const QString& name : names)
            if (dump || before.value(name) != after.value(name))
                out << name << ' ' << after.value(name) << '\n';
    }
    out.flush();
    return 0;
}

}  // namespace peg
