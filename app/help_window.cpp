// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QToolButton>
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

// The size the window asks for, without its frame.
constexpr QSize kWantedSize(680, 600);

}  // namespace

QRect PlaceBeside(const QRect& available, const QRect& main, QSize size)
{
    size = size.boundedTo(available.size());
    // A window at `topLeft`, moved as little as needed to lie within `area`.
    const auto within = [](const QRect& area, QPoint topLeft, QSize size) {
        return QRect(QPoint(qBound(area.left(), topLeft.x(), area.right() - size.width() + 1),
                            qBound(area.top(), topLeft.y(), area.bottom() - size.height() + 1)),
                     size);
    };
    const auto covered = [&](const QRect& place) {
        const QRect both = place.intersected(main);
        return qint64(both.width()) * both.height();
    };
    // Right of the main window, left of it, below and above it.
    const QRect sides[] = {
        QRect(QPoint(main.right() + 1, available.top()), available.bottomRight()),
        QRect(available.topLeft(), QPoint(main.left() - 1, available.bottom())),
        QRect(QPoint(available.left(), main.bottom() + 1), available.bottomRight()),
        QRect(available.topLeft(), QPoint(available.right(), main.top() - 1)),
    };
    const QPoint besides[] = {{main.right() + 1, main.top()},
                              {main.left() - size.width(), main.top()},
                              {main.left(), main.bottom() + 1},
                              {main.left(), main.top() - size.height()}};
    // Beside it at full size, where there is room.
    for (const QPoint& beside : besides)
        if (const QRect place = within(available, beside, size); covered(place) == 0)
            return place;
    // Beside it a little smaller, in the largest room that still reads well.
    constexpr QSize kLeast(400, 300);
    QRect best;
    for (int i = 0; i < 4; ++i) {
        const QRect room = sides[i].intersected(available);
        if (room.width() < kLeast.width() || room.height() < kLeast.height())
            continue;
        const QSize smaller = size.boundedTo(room.size());
        const QRect place = within(room, besides[i], smaller);
        if (qint64(place.width()) * place.height() > qint64(best.width()) * best.height())
            best = place;
    }
    if (!best.isNull())
        return best;
    // No room beside it: where it covers the least of it, beside it or in a
    // corner of the screen.
    const QRect places[] = {
        within(available, besides[0], size),
        within(available, besides[1], size),
        within(available, besides[2], size),
        within(available, besides[3], size),
        within(available, available.topLeft(), size),
        within(available, available.topRight(), size),
        within(available, available.bottomLeft(), size),
        within(available, available.bottomRight(), size),
    };
    const QRect* least = &places[0];
    for (const QRect& place : places)
        if (covered(place) < covered(*least))
            least = &place;
    return *least;
}

HelpWindow::HelpWindow()
    : browser_(new QTextBrowser(this)),
      back_(new QAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Zurück"), this)),
      forward_(new QAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Vorwärts"), this))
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

    // Back and forward through the places visited, as in any help viewer.
    back_->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
    forward_->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
    connect(back_, &QAction::triggered, this, [this] { Step(backward_, ahead_); });
    connect(forward_, &QAction::triggered, this, [this] { Step(ahead_, backward_); });
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 2, 4, 2);
    for (QAction* action : {back_, forward_}) {
        addAction(action);
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    UpdateSteps();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(kWantedSize);
    browser_->viewport()->installEventFilter(this);

    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* top = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home), this);
    connect(top, &QShortcut::activated, this, [this] { browser_->verticalScrollBar()->setValue(0); });
    auto* end = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_End), this);
    connect(end, &QShortcut::activated, this,
            [this] { browser_->verticalScrollBar()->setValue(browser_->verticalScrollBar()->maximum()); });
}

void HelpWindow::PlaceBeside(const QWidget* main)
{
    // The help's frame is known only once it is shown: take the main
    // window's, from the same window manager, with room for the wider
    // borders some give a window that can be resized (openbox: 5 px below).
    const QMargins frame = main ? QMargins(main->geometry().left() - main->frameGeometry().left(),
                                           main->geometry().top() - main->frameGeometry().top(),
                                           main->frameGeometry().right() - main->geometry().right(),
                                           main->frameGeometry().bottom() - main->geometry().bottom()) +
                                      QMargins(4, 0, 4, 4)
                                : QMargins();
    const QScreen* screen = main ? main->screen() : this->screen();
    const QRect place = peg::PlaceBeside(screen->availableGeometry(), main ? main->frameGeometry() : QRect(),
                                         kWantedSize.grownBy(frame));
    resize(place.size().shrunkBy(frame));
    move(place.topLeft());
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
        connect(browser_->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                &HelpWindow::KeepLastTopicScrollable);
        KeepLastTopicScrollable();
        backward_.clear();
        ahead_.clear();
        UpdateSteps();
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Pegulator – Hilfe") : title);
    }
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    Visit(anchor);
    return true;
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == browser_->viewport() && event->type() == QEvent::Resize)
        KeepLastTopicScrollable();
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::KeepLastTopicScrollable()
{
    // Room below the end of the book, just so much that the last topic too
    // can be scrolled up to the top of the window; no more, so that the end
    // of the book is not followed by an empty view.
    QTextDocument* document = browser_->document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    layout->blockBoundingRect(document->lastBlock());  // lays the book out to its end
    qreal lastTopic = -1;
    for (QTextBlock block = document->lastBlock(); block.isValid() && lastTopic < 0; block = block.previous())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (!it.fragment().charFormat().anchorNames().isEmpty())
                lastTopic = layout->blockBoundingRect(block).top();
    QTextFrame* root = document->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const qreal end = layout->documentSize().height() - format.bottomMargin();
    const qreal margin =
        qMax(document->documentMargin(), lastTopic < 0 ? 0 : browser_->viewport()->height() - (end - lastTopic));
    if (qAbs(margin - format.bottomMargin()) < 0.5)
        return;
    format.setBottomMargin(margin);
    root->setFrameFormat(format);
}

void HelpWindow::FollowLink(const QUrl& url)
{
    // Only a link to a place in this book ("#kontext-8") is followed.
    if (url.hasFragment() && url.scheme().isEmpty() && url.path().isEmpty() && !url.hasQuery())
        Visit(url.fragment());
}

void HelpWindow::Visit(const QString& anchor)
{
    const int left = Place();
    ScrollTo(anchor);
    if (Place() == left)
        return;
    backward_.append(left);
    ahead_.clear();
    UpdateSteps();
}

void HelpWindow::ScrollTo(const QString& anchor)
{
    if (!anchor.isEmpty() && HasAnchor(browser_->document(), anchor)) {
        // The view may have changed since the room was measured.
        KeepLastTopicScrollable();
        browser_->scrollToAnchor(anchor);
    } else {
        browser_->verticalScrollBar()->setValue(0);
    }
}

int HelpWindow::Place() const { return browser_->verticalScrollBar()->value(); }

void HelpWindow::ShowPlace(int place) { browser_->verticalScrollBar()->setValue(place); }

void HelpWindow::Step(QList<int>& from, QList<int>& to)
{
    if (from.isEmpty())
        return;
    to.append(Place());
    ShowPlace(from.takeLast());
    UpdateSteps();
}

void HelpWindow::UpdateSteps()
{
    back_->setEnabled(!backward_.isEmpty());
    forward_->setEnabled(!ahead_.isEmpty());
}

}  // namespace peg
