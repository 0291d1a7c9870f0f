// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <algorithm>

#include "result_label.h"

namespace peg {

namespace {

constexpr const char* kCaption = "caption";
constexpr const char* kUnit = "unit";
constexpr const char* kUnitLabel = "unitLabel";
// On a unit label: the controls named after its text.
constexpr const char* kQualifies = "qualifies";

// A result: its name from its caption and unit, its value the text it shows.
class AccessibleResult : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleResult(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return label()->text();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text interface: the shown text, read-only; a mouse selection is
    // reported as the one selection.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && label()->hasSelectedText()) {
            *start = label()->selectionStart();
            *end = *start + int(label()->selectedText().size());
        }
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { label()->setSelection(0, 0); }
    void setSelection(int, int start, int end) override { label()->setSelection(start, end - start); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return label()->text().mid(start, end - start); }
    int characterCount() const override { return int(label()->text().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

// A page or group box whose controls a reader meets row by row.
class ReadingOrder : public QAccessibleWidget {
public:
    explicit ReadingOrder(QWidget* w)
        : QAccessibleWidget(w, qobject_cast<QGroupBox*>(w) ? QAccessible::Grouping : QAccessible::Pane)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* box = qobject_cast<QGroupBox*>(widget()))
                return box->title().trimmed();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(Children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    // The visible child controls, in rows: a control whose middle lies
    // within half a line of a row's first control joins that row.
    QList<QWidget*> Children() const
    {
        QList<QWidget*> children;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !w->isHidden())
                children.append(w);
        }
        std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
            return a->geometry().center().y() < b->geometry().center().y();
        });
        QList<QWidget*> ordered;
        for (qsizetype first = 0; first < children.size();) {
            qsizetype last = first + 1;
            const int middle = children[first]->geometry().center().y();
            while (last < children.size() && children[last]->geometry().center().y() - middle <= 6)
                ++last;
            QList<QWidget*> row = children.mid(first, last - first);
            std::stable_sort(row.begin(), row.end(),
                             [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
            ordered += row;
            first = last;
        }
        return ordered;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String("peg::ResultLabel"))
        return new AccessibleResult(w);
    // Pages, and plain group boxes (a radio group keeps the order of its
    // buttons); asked once, for the object's own class.
    if (className != QLatin1String(w->metaObject()->className()))
        return nullptr;
    if (qobject_cast<QStackedWidget*>(w->parentWidget()) || className == QLatin1String("QGroupBox"))
        return new ReadingOrder(w);
    return nullptr;
}

}  // namespace

QString AccessibleNameOf(const QWidget* control, const QString& unit)
{
    const QString caption = control->property(kCaption).toString();
    if (caption.isEmpty() || unit.isEmpty())
        return caption + unit;
    return caption + QStringLiteral(" in ") + unit;
}

void InstallAccessibility() { QAccessible::installFactory(Factory); }

void NameControls(QWidget* page)
{
    for (QWidget* control : page->findChildren<QWidget*>()) {
        if (!control->property(kCaption).isValid() && !control->property(kUnit).isValid() &&
            !control->property(kUnitLabel).isValid())
            continue;
        QString unit = control->property(kUnit).toString();
        const QString unitLabel = control->property(kUnitLabel).toString();
        if (!unitLabel.isEmpty()) {
            auto* label = page->findChild<QLabel*>(unitLabel);
            if (!label)
                qFatal("%s: no unit label %s", qPrintable(control->objectName()), qPrintable(unitLabel));
            auto qualified = label->property(kQualifies).value<QObjectList>();
            qualified.append(control);
            label->setProperty(kQualifies, QVariant::fromValue(qualified));
            unit = label->text().trimmed();
        }
        control->setAccessibleName(AccessibleNameOf(control, unit));
    }
}

void RenameFromUnit(const QLabel* unitLabel)
{
    const QString unit = unitLabel->text().trimmed();
    for (QObject* o : unitLabel->property(kQualifies).value<QObjectList>())
        if (auto* control = qobject_cast<QWidget*>(o))
            control->setAccessibleName(AccessibleNameOf(control, unit));
}

}  // namespace peg
