// SPDX-License-Identifier: GPL-3.0-or-later
// The window of the help book: one scrolling page that holds the contents and
// a topic for each page of the main window. It is modeless and stays open
// beside the main window; F1 and "&Hilfe" bring it to the front at the place
// asked for.
#pragma once

#include <QWidget>

class QTextBrowser;
class QUrl;

namespace peg {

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

    QTextBrowser* Browser() const { return browser_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FollowLink(const QUrl& url);
    void KeepLastTopicScrollable();
    void ScrollTo(const QString& anchor);

    QTextBrowser* browser_;
    QString html_;
};

}  // namespace peg
