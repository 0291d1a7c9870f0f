// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>

#include "accessibility.h"
#include "fit_text.h"
#include "focus_mark.h"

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
    int arrange(int width)
    {
        rects_.clear();
        const int rowHeight = fontMetrics().height() + 7;
        QList<QList<int>> rows{{}};
        int used = 0;
        for (int i = 0; i < control_->count(); ++i) {
            const int w = tabWidth(i);
            if (!rows.last().isEmpty() && used + w > width) {
                rows.append(QList<int>());
                used = 0;
            }
            rows.last().append(i);
            used += w;
        }
        // The row holding the chosen tab stands next to the page, as wrapped
        // tabs on the classic desktop do.
        for (int r = 0; r + 1 < rows.size(); ++r)
            if (rows[r].contains(control_->currentIndex())) {
                rows.append(rows.takeAt(r));
                break;
            }
        rects_.resize(control_->count());
        // Stretch every row to the full width, as wrapped tabs do.
        for (int r = 0; r < rows.size(); ++r) {
            int natural = 0;
            for (int i : rows[r])
                natural += tabWidth(i);
            int x = 0;
            for (int k = 0; k < rows[r].size(); ++k) {
                const int i = rows[r][k];
                const int w = k + 1 == rows[r].size() ? width - x : tabWidth(i) * width / qMax(1, natural);
                rects_[i] = QRect(x, r * rowHeight, w, rowHeight);
                x += w;
            }
        }
        update();
        return int(rows.size()) * rowHeight;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int i = 0; i < rects_.size(); ++i) {
            QStyleOptionTab option;
            option.initFrom(this);
            option.rect = rects_[i];
            option.text = control_->caption(i);
            option.shape = QTabBar::RoundedNorth;
            option.position = QStyleOptionTab::Middle;
            option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
            if (i == control_->currentIndex())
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
            if (i == control_->currentIndex() && hasFocus()) {
                const QRect text = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
                DrawFocusMark(p, text.adjusted(-4, 0, 4, 0).intersected(option.rect.adjusted(2, 2, -2, -1)));
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const int i = tabAt(event->position().toPoint());
        if (i >= 0)
            control_->setCurrentIndex(i);
    }

    void mouseMoveEvent(QMouseEvent* event) override { setHovered(tabAt(event->position().toPoint())); }
    void leaveEvent(QEvent*) override { setHovered(-1); }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int n = control_->count();
        if (event->key() == Qt::Key_Right)
            control_->setCurrentIndex((control_->currentIndex() + 1) % n);
        else if (event->key() == Qt::Key_Left)
            control_->setCurrentIndex((control_->currentIndex() + n - 1) % n);
        else if (event->key() == Qt::Key_Home)
            control_->setCurrentIndex(0);
        else if (event->key() == Qt::Key_End)
            control_->setCurrentIndex(n - 1);
        else
            event->ignore();
    }

private:
    int tabWidth(int i) const { return fontMetrics().horizontalAdvance(control_->caption(i)) + 20; }

    int tabAt(QPoint point) const
    {
        for (int i = 0; i < rects_.size(); ++i)
            if (rects_[i].contains(point))
                return i;
        return -1;
    }

    void setHovered(int i)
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

PageControl::PageControl(QWidget* parent) : QWidget(parent), rows_(new TabRows(this)), stack_(new QStackedWidget(this))
{
    InstallAccessibility();
    setFocusProxy(rows_);
    connect(stack_, &QStackedWidget::currentChanged, this, [this] {
        arrange();
        rows_->setAccessibleName(caption(currentIndex()));
    });
    // The keys every tabbed program has, wherever the focus is in the
    // window: Ctrl+Tab and Ctrl+PgDn to the next page, Ctrl+Shift+Tab and
    // Ctrl+PgUp to the one before, both round the ends.
    const auto step = [this](const QList<QKeySequence>& keys, int by) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, by] { turnPage(by); });
    };
    step({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    step({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         -1);
}

void PageControl::addPage(QWidget* page, const QString& caption)
{
    const int index = stack_->count();
    if (index < count())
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
    arrange();
    if (index == 0)
        rows_->setAccessibleName(caption);
}

void PageControl::reserveTab(const QString& caption)
{
    captions_.append(caption);
    arrange();
}

void PageControl::turnPage(int by)
{
    const int n = count();
    if (n == 0)
        return;
    const bool onTabs = rows_->hasFocus();
    setCurrentIndex((currentIndex() + by + n) % n);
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

void PageControl::setCurrentIndex(int index)
{
    if (index >= stack_->count() && index < count())
        emit pagesWanted();
    if (index >= 0 && index < stack_->count())
        stack_->setCurrentIndex(index);
}

QWidget* PageControl::tabRows() const { return rows_; }

QWidget* PageControl::pageHolder() const { return stack_; }

void PageControl::resizeEvent(QResizeEvent*) { arrange(); }

void PageControl::arrange()
{
    const int rowsHeight = rows_->arrange(width());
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
