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

// The commands of the protocol: each with the form of its argument and the
// action that runs it on the named control. An action returns the reason the
// line cannot run, or nothing.
struct Replay::Command {
    QLatin1StringView word;
    bool named;  // takes a control name
    ArgumentForm form;
    QString (Replay::*action)(const QString& name, const Argument& argument);
};

const Replay::Command Replay::kCommands[] = {
    {QLatin1StringView("type"), true, ArgumentForm::Text, &Replay::Type},
    {QLatin1StringView("paste"), true, ArgumentForm::Text, &Replay::Paste},
    {QLatin1StringView("erase"), true, ArgumentForm::Count, &Replay::Erase},
    {QLatin1StringView("pick"), true, ArgumentForm::Count, &Replay::Pick},
    {QLatin1StringView("click"), true, ArgumentForm::Count, &Replay::Click},
    {QLatin1StringView("help"), true, ArgumentForm::None, &Replay::Help},
    {QLatin1StringView("menu"), true, ArgumentForm::None, &Replay::Menu},
    {QLatin1StringView("press"), true, ArgumentForm::None, &Replay::Press},
    {QLatin1StringView("dump"), false, ArgumentForm::None, &Replay::Dump},
};

QString Replay::Execute(const QString& line)
{
    const QString word = line.section(QLatin1Char(' '), 0, 0);
    const QString name = line.section(QLatin1Char(' '), 1, 1);
    const QString rest = line.section(QLatin1Char(' '), 2);
    const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                      [&](const Command& c) { return c.word == word; });
    if (command == std::end(kCommands))
        return QStringLiteral("unknown command '%1'").arg(word);
    if (!command->named)
        return name.isEmpty() ? (this->*command->action)(name, {}) : QStringLiteral("%1 takes no arguments").arg(word);
    if (name.isEmpty())
        return QStringLiteral("%1 needs a control name").arg(word);

    Argument argument;
    switch (command->form) {
    case ArgumentForm::None:
        if (!rest.isEmpty())
            return QStringLiteral("%1 takes no argument").arg(word);
        break;
    case ArgumentForm::Text: {
        const auto text = ParseText(rest);
        if (!text)
            return rest.isEmpty() ? QStringLiteral("%1 needs an argument").arg(word)
                                  : QStringLiteral("bad text %1").arg(rest);
        argument.text = *text;
        break;
    }
    case ArgumentForm::Count: {
        const auto count = ParseCount(rest);
        if (!count)
            return rest.isEmpty() ? QStringLiteral("%1 needs an argument").arg(word)
                                  : QStringLiteral("bad number '%1'").arg(rest);
        argument.count = *count;
        break;
    }
    }
    return (this->*command->action)(name, argument);
}

QString Replay::Dump(const QString&, const Argument&)
{
    return {};  // Run prints every control after a dump
}

QString Replay::Menu(const QString& name, const Argument&)
{
    QAction* action = name == QLatin1String("Info1")   ? form_.Info1()
                      : name == QLatin1String("Help1") ? form_.Help1()
                                                        : nullptr;
    if (!action)
        return QStringLiteral("no menu command '%1'").arg(name);
    action->trigger();
    return {};
}

template <class T>
T* Replay::Control(const QString& name, QString& reason, const char* kind) const
{
    QWidget* widget = Find(name);
    if (!widget) {
        reason = QStringLiteral("no control '%1'").arg(name);
        return nullptr;
    }
    T* control = qobject_cast<T*>(widget);
    if (!control)
        reason = QStringLiteral("'%1' is not %2").arg(name, QLatin1String(kind));
    return control;
}

QString Replay::Type(const QString& name, const Argument& argument)
{
    QString reason;
    auto* edit = Control<QLineEdit>(name, reason, "an entry");
    if (!edit)
        return reason;
    Focus(edit);
    edit->end(false);
    for (const uint ch : argument.text.toUcs4()) {
        const QString typed = QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1);
        const int key = ch >= 0x20 && ch < 0x7f ? int(QChar(ch).toUpper().unicode()) : int(Qt::Key_unknown);
        Key(edit, key, typed);
    }
    return {};
}

QString Replay::Paste(const QString& name, const Argument& argument)
{
    QString reason;
    auto* edit = Control<QLineEdit>(name, reason, "an entry");
    if (!edit)
        return reason;
    edit->setText(argument.text);
    return {};
}

QString Replay::Erase(const QString& name, const Argument& argument)
{
    QString reason;
    auto* edit = Control<QLineEdit>(name, reason, "an entry");
    if (!edit)
        return reason;
    Focus(edit);
    edit->end(false);
    for (int i = 0; i < argument.count; ++i)
        Key(edit, Qt::Key_Backspace, {});
    return {};
}

QString Replay::Pick(const QString& name, const Argument& argument)
{
    QString reason;
    auto* box = Control<QComboBox>(name, reason, "a list");
    if (!box)
        return reason;
    if (argument.count >= box->count())
        return QStringLiteral("no item %1 in '%2'").arg(argument.count).arg(name);
    box->setCurrentIndex(argument.count);
    return {};
}

QString Replay::Click(const QString& name, const Argument& argument)
{
    QString reason;
    auto* group = Control<RadioGroup>(name, reason, "a radio group");
    if (!group)
        return reason;
    if (argument.count >= group->items().size())
        return QStringLiteral("no button %1 in '%2'").arg(argument.count).arg(name);
    ShowPageOf(group);
    group->button(argument.count)->click();
    return {};
}

QString Replay::Help(const QString& name, const Argument&)
{
    QString reason;
    QWidget* widget = Control<QWidget>(name, reason, "a control");
    if (!widget)
        return reason;
    Focus(widget);
    QWidget* focused = widget->focusProxy() ? widget->focusProxy() : widget;
    Key(focused, Qt::Key_F1, {});
    return {};
}

QString Replay::Press(const QString& name, const Argument&)
{
    QString reason;
    auto* button = Control<QPushButton>(name, reason, "a button");
    if (!button)
        return reason;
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
