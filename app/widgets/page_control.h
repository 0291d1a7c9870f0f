// SPDX-License-Identifier: GPL-3.0-or-later
// A tabbed page control whose tabs wrap into several rows when they do not fit
// in one, so every page's caption stays visible in a narrow fixed window.
// Each page added stands on the button face; its captions are fitted to
// their boxes and its controls named for screen readers.
#pragma once

#include <QStackedWidget>
#include <QWidget>

namespace peg {

class TabRows;

class PageControl : public QWidget {
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent = nullptr);

    void AddPage(QWidget* page, const QString& caption);
    // A tab whose page comes later: its caption takes its place in the rows
    // of tabs at once, and the next AddPage fills it. Turning to a page not
    // yet there asks for it with pagesWanted first.
    void ReserveTab(const QString& caption);
    int Count() const { return int(captions_.size()); }
    // Null for a reserved tab whose page has not come yet.
    QWidget* Page(int index) const { return stack_->widget(index); }
    QString Caption(int index) const { return captions_.value(index); }
    int CurrentIndex() const { return stack_->currentIndex(); }
    void SetCurrentIndex(int index);
    // The focusable row of tabs. Right and Left step through the pages,
    // Home and End go to the first and the last.
    QWidget* RowOfTabs() const;

    // Steps `by` pages forward or back, round the ends, as Ctrl+Tab and
    // Ctrl+Shift+Tab do; a focus on a page moves to the new page's first
    // control.
    void TurnPage(int by);
    // The parent to build a page in before AddPage: a page built in place
    // is not moved, restyled and repolished a second time when it is added.
    QWidget* PageHolder() const;

signals:
    // Turning to a reserved tab: the owner adds the pages still missing.
    void pagesWanted();  // NOLINT(readability-identifier-naming): a signal, in Qt's camelCase
    // Another page shows, by the user or by the program.
    void pageTurned(int index);  // NOLINT(readability-identifier-naming): a signal, in Qt's camelCase

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TabRows;
    void Arrange();

    QStringList captions_;
    TabRows* rows_;
    QStackedWidget* stack_;
};

}  // namespace peg
