// SPDX-License-Identifier: GPL-3.0-or-later
// The window of the help book: one scrolling page that holds the contents and
// a topic for each page of the main window. It is modeless and stays open
// beside the main window; F1 and "&Hilfe" bring it to the front at the place
// asked for. Like any help viewer it goes back and forward through the places
// visited (Alt+Left, Alt+Right and two buttons), and Ctrl+Home and Ctrl+End
// go to the top and the end of the book.
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

class QAction;
class QTextBrowser;
class QUrl;

namespace peg {

// Where a window of `size` goes on the `available` part of a screen beside a
// window whose frame is `main`, all frame rectangles: no larger than the
// available part, beside `main` (right, else left, below, above) when there
// is room; else smaller, at least 400 x 300, in the largest room beside it;
// otherwise where it covers the least of it.
QRect PlaceBeside(const QRect& available, const QRect& main, QSize size);

class HelpWindow : public QWidget {
public:
    HelpWindow();

    // The anchor in the book where a help context's topic starts. Context 0
    // has none: it is the top of the book, where the contents are.
    static QString Anchor(int context);

    // Shows the book `html` and scrolls to `anchor`; to the top for no anchor
    // or one the book lacks. Setting the same book again keeps it loaded.
    // False, with the window as it was, for a book that passes a limit of
    // BookDocument::Parse.
    bool ShowBook(const QString& html, const QString& anchor);

    // Sizes and moves the window, not yet shown, beside `main` (may be null).
    void PlaceBeside(const QWidget* main);

    QTextBrowser* Browser() const { return browser_; }
    QAction* BackAction() const { return back_; }
    QAction* ForwardAction() const { return forward_; }

protected:
    // A change of the view's height changes the room the last topic needs.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowLink(const QUrl& url);
    void KeepLastTopicScrollable();
    // Scrolls to `anchor`; the place left is kept for going back.
    void Visit(const QString& anchor);
    void ScrollTo(const QString& anchor);
    // The place shown: how far the view is scrolled down.
    int Place() const;
    void ShowPlace(int place);
    void Step(QList<int>& from, QList<int>& to);
    void UpdateSteps();

    QTextBrowser* browser_;
    QAction* back_;
    QAction* forward_;
    QList<int> backward_;
    QList<int> ahead_;
    QString html_;
};

}  // namespace peg
