// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_window.h"

#include <QFontDatabase>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QUrl>
#include <QVBoxLayout>

#include "help_book.h"
#include "widgets/program_icon.h"

namespace peg {

namespace {

bool HasAnchor(const QTextDocument* document, const QString& name)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return true;
    return false;
}

}  // namespace

HelpWindow::HelpWindow() : browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Pegulator – Hilfe"));
    setWindowIcon(ProgramIcon());
    // The help stays open beside the main window, but closing the main
    // window still ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The calculator's small red base font is no reading font.
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));

    // Links are handled here, so that none leads out of the book.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(680, 600);

    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

QString HelpWindow::Anchor(int context) { return context == 0 ? QString() : QStringLiteral("kontext-%1").arg(context); }

bool HelpWindow::ShowBook(const QString& html, const QString& anchor)
{
    if (html != html_) {
        std::unique_ptr<BookDocument> book = BookDocument::Parse(html);
        if (!book)
            return false;
        html_ = html;
        book->setDefaultFont(browser_->font());
        // The browser deletes the book it replaces, and its last one.
        book->setParent(browser_);
        browser_->setDocument(book.release());
        KeepLastTopicScrollable();
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Pegulator – Hilfe") : title);
    }
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    ScrollTo(anchor);
    return true;
}

void HelpWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    KeepLastTopicScrollable();
}

void HelpWindow::KeepLastTopicScrollable()
{
    // Room below the end of the book, so that the last topic too can be
    // scrolled up to the top of the window.
    QTextFrame* root = browser_->document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    format.setBottomMargin(browser_->height());
    root->setFrameFormat(format);
}

void HelpWindow::FollowLink(const QUrl& url)
{
    // Only a link to a place in this book ("#kontext-8") is followed.
    if (url.hasFragment() && url.scheme().isEmpty() && url.path().isEmpty() && !url.hasQuery())
        ScrollTo(url.fragment());
}

void HelpWindow::ScrollTo(const QString& anchor)
{
    if (!anchor.isEmpty() && HasAnchor(browser_->document(), anchor))
        browser_->scrollToAnchor(anchor);
    else
        browser_->verticalScrollBar()->setValue(0);
}

}  // namespace peg
