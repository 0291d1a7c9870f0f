// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_control.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <algorithm>

#include "accessibility.h"
#include "fit_text.h"
#include "focus_mark.h"
#include "geometry.h"

namespace peg {

// The tabs, laid out in rows that each span the full width.
class TabRows : public QWidget {
public:
    explicit TabRows(PageControl* control) : QWidget(control), control_(control)
    {
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        setAttribute(Qt::WA_Hover);
    }

    // Lays the tabs out for the given width; returns the height of all rows.
    int Arrange(int width)
    {
        QList<int> widths;
        for (int i = 0; i < control_->Count(); ++i)
            widths.append(TabWidth(i));
        const int rowHeight = fontMetrics().height() + 7;
        rects_ = LayOutTabs(widths, control_->CurrentIndex(), width, rowHeight);
        update();
        int height = rowHeight;
        for (const QRect& box : rects_)
            height = std::max(height, box.bottom() + 1);
        return height;
    }

    QRect TabRect(int i) const { return rects_.value(i); }
    PageControl* Control() const { return control_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int i = 0; i < rects_.size(); ++i) {
            QStyleOptionTab option;
            option.initFrom(this);
            option.rect = rects_[i];
            option.text = control_->Caption(i);
            option.shape = QTabBar::RoundedNorth;
            option.position = QStyleOptionTab::Middle;
            option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
            if (i == control_->CurrentIndex())
                option.state |= QStyle::State_Selected;
            // The captions in the window's base font colour.
            QColor text = window()->palette().color(QPalette::WindowText);
            if (i == hovered_) {
                option.state |= QStyle::State_MouseOver;
                text = palette().color(QPalette::Highlight);
            }
            option.palette.setColor(QPalette::WindowText, text);
            option.palette.setColor(QPalette::ButtonText, text);
            style()->drawControl(QStyle::CE_TabBarTab, &option, &p, this);
            // The focus mark of the fields round the chosen tab's caption,
            // which keeps its colour.
            if (i == control_->CurrentIndex() && hasFocus()) {
                const QRect text = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
                DrawFocusMark(p, text.adjusted(-4, 0, 4, 0).intersected(option.rect.adjusted(2, 2, -2, -1)));
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const int i = TabAt(event->position().toPoint());
        if (i >= 0)
            control_->SetCurrentIndex(i);
    }

    void mouseMoveEvent(QMouseEvent* event) override { SetHovered(TabAt(event->position().toPoint())); }
    void leaveEvent(QEvent*) override { SetHovered(-1); }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int n = control_->Count();
        if (event->key() == Qt::Key_Right)
            control_->SetCurrentIndex((control_->CurrentIndex() + 1) % n);
        else if (event->key() == Qt::Key_Left)
            control_->SetCurrentIndex((control_->CurrentIndex() + n - 1) % n);
        else if (event->key() == Qt::Key_Home)
            control_->SetCurrentIndex(0);
        else if (event->key() == Qt::Key_End)
            control_->SetCurrentIndex(n - 1);
        else
            event->ignore();
    }

private:
    int TabWidth(int i) const { return fontMetrics().horizontalAdvance(control_->Caption(i)) + 20; }

    int TabAt(QPoint point) const
    {
        for (int i = 0; i < rects_.size(); ++i)
            if (rects_[i].contains(point))
                return i;
        return -1;
    }

    void SetHovered(int i)
    {
        if (i != hovered_) {
            hovered_ = i;
            update();
        }
    }

    PageControl* control_;
    QList<QRect> rects_;
    int hovered_ = -1;
};

namespace {

// One tab of the row, for screen readers: named after its page's caption,
// selected while its page is shown; pressing or selecting it turns to it.
class AccessibleTab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleTab(TabRows* rows, int index) : rows_(rows), index_(index) {}

    bool isValid() const override { return rows_ && index_ < rows_->Control()->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return rows_ ? rows_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(rows_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? rows_->Control()->Caption(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = rows_->TabRect(index_);
        return {rows_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const bool current = index_ == rows_->Control()->CurrentIndex();
        s.selectable = true;
        s.focusable = true;
        s.selected = current;
        s.focused = current && rows_->hasFocus();
        s.invisible = !rows_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& action) override
    {
        if (!isValid())
            return;
        if (action == pressAction() || action == setFocusAction())
            rows_->Control()->SetCurrentIndex(index_);
        if (action == setFocusAction())
            rows_->setFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TabRows> rows_;
    int index_;
};

// The row of tabs: a page tab list of one tab for each page.
class AccessibleTabRows : public QAccessibleWidget {
public:
    explicit AccessibleTabRows(TabRows* rows) : QAccessibleWidget(rows, QAccessible::PageTabList) {}
    ~AccessibleTabRows() override
    {
        for (QAccessible::Id id : std::as_const(tabs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Rows()->Control()->Count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (!tabs_.contains(index))
            tabs_.insert(index, QAccessible::registerAccessibleInterface(new AccessibleTab(Rows(), index)));
        return QAccessible::accessibleInterface(tabs_.value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = tabs_.cbegin(); it != tabs_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint point = Rows()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i)
            if (Rows()->TabRect(i).contains(point))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        return Rows()->hasFocus() ? child(Rows()->Control()->CurrentIndex()) : nullptr;
    }

private:
    TabRows* Rows() const { return static_cast<TabRows*>(widget()); }

    mutable QHash<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* TabRowsFactory(const QString& className, QObject* object)
{
    if (auto* rows = dynamic_cast<TabRows*>(object); rows && className == QLatin1String("QWidget"))
        return new AccessibleTabRows(rows);
    return nullptr;
}

}  // namespace

PageControl::PageControl(QWidget* parent) : QWidget(parent), rows_(new TabRows(this)), stack_(new QStackedWidget(this))
{
    InstallAccessibility();
    QAccessible::installFactory(TabRowsFactory);
    setFocusProxy(rows_);
    connect(stack_, &QStackedWidget::currentChanged, this, [this](int index) {
        Arrange();
        rows_->setAccessibleName(Caption(index));
        // A reader on the row of tabs follows the new tab.
        QAccessibleEvent selected(rows_, QAccessible::Selection);
        selected.setChild(index);
        QAccessible::updateAccessibility(&selected);
        if (rows_->hasFocus()) {
            QAccessibleEvent focus(rows_, QAccessible::Focus);
            focus.setChild(index);
            QAccessible::updateAccessibility(&focus);
        }
        emit pageTurned(index);
    });
    // The keys every tabbed program has, wherever the focus is in the
    // window: Ctrl+Tab and Ctrl+PgDn to the next page, Ctrl+Shift+Tab and
    // Ctrl+PgUp to the one before, both round the ends.
    const auto step = [this](const QList<QKeySequence>& keys, int by) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, by] { TurnPage(by); });
    };
    step({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    step({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         -1);
}

void PageControl::AddPage(QWidget* page, const QString& caption)
{
    const int index = stack_->count();
    if (index < Count())
        captions_[index] = caption;  // the reserved tab's page
    else
        captions_.append(caption);
    page->setAccessibleName(caption);
    // Pages stand on the button face, so that white results stand out.
    page->setAutoFillBackground(true);
    QPalette ground = page->palette();
    ground.setColor(QPalette::Window, ground.color(QPalette::Button));
    page->setPalette(ground);
    FitTexts(page);
    NameControls(page);
    stack_->addWidget(page);
    Arrange();
    if (index == 0)
        rows_->setAccessibleName(caption);
}

void PageControl::ReserveTab(const QString& caption)
{
    captions_.append(caption);
    Arrange();
}

void PageControl::TurnPage(int by)
{
    const int n = Count();
    if (n == 0)
        return;
    const bool onTabs = rows_->hasFocus();
    SetCurrentIndex((CurrentIndex() + by + n) % n);
    if (onTabs)
        return;
    // Otherwise the focus goes where Tab from the row of tabs takes it: the
    // page's first control in its keyboard order.
    QWidget* page = stack_->currentWidget();
    for (QWidget* w = rows_->nextInFocusChain(); w && w != rows_; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    rows_->setFocus(Qt::TabFocusReason);
}

void PageControl::SetCurrentIndex(int index)
{
    if (index >= stack_->count() && index < Count())
        emit pagesWanted();
    if (index >= 0 && index < stack_->count())
        stack_->setCurrentIndex(index);
}

QWidget* PageControl::RowOfTabs() const { return rows_; }

QWidget* PageControl::PageHolder() const { return stack_; }

void PageControl::resizeEvent(QResizeEvent*) { Arrange(); }

void PageControl::Arrange()
{
    const int rowsHeight = rows_->Arrange(width());
    rows_->setGeometry(0, 0, width(), rowsHeight);
    // The pages sit inside a 2-pixel frame below the tabs.
    stack_->setGeometry(4, rowsHeight + 4, width() - 8, height() - rowsHeight - 8);
}

void PageControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, rows_->height(), width(), height() - rows_->height());
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
}

}  // namespace peg
