// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer with the real help book: where it finds the book, that
// "&Hilfe" opens it at the contents and F1 at the topic of the page, that the
// main window keeps working beside it, that it follows no link out of the
// book, and what it says when the book is missing or cannot be read.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include "desktop.h"
#include "gui_fixture.h"
#include "help_window.h"
#include "widgets/page_control.h"

namespace {

// The help book as shipped.
QByteArray ShippedBook()
{
    QFile book(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../data/pegulator12.hlp")));
    if (!book.open(QIODevice::ReadOnly))
        qFatal("the help book is missing from data/");
    return book.readAll();
}

// A file written for one test and removed after it, with the folders made
// for it.
class PlacedFile {
public:
    PlacedFile(const QString& path, const QByteArray& content) : path_(QDir::cleanPath(path))
    {
        QDir().mkpath(QFileInfo(path_).path());
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path_));
    }
    ~PlacedFile() { QFile::remove(path_); }
    PlacedFile(const PlacedFile&) = delete;
    PlacedFile& operator=(const PlacedFile&) = delete;

private:
    QString path_;
};

QString BesideProgram(const QString& name) { return QDir(QCoreApplication::applicationDirPath()).filePath(name); }

QTextBlock BlockWithAnchor(const QTextDocument* document, const QString& name)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return block;
    return {};
}

// The topic anchors ("inhalt", "kontext-N") whose headings the reader sees,
// from the top of the window down.
QStringList VisibleTopics(const QTextBrowser* browser)
{
    QStringList topics;
    const int top = browser->verticalScrollBar()->value();
    const int bottom = top + browser->viewport()->height();
    const QTextDocument* document = browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QRectF rect = document->documentLayout()->blockBoundingRect(block);
        if (rect.top() < top - 1 || rect.bottom() > bottom)
            continue;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames())
                if (name == QLatin1String("inhalt") || name.startsWith(QLatin1String("kontext-")))
                    topics.append(name);
    }
    return topics;
}

// How far below the top of the window the heading with `anchor` stands.
int HeadingOffset(const QTextBrowser* browser, const QString& anchor)
{
    const QTextDocument* document = browser->document();
    const QRectF rect = document->documentLayout()->blockBoundingRect(BlockWithAnchor(document, anchor));
    return qRound(rect.top()) - browser->verticalScrollBar()->value();
}

// Clicks the first link to `href` in the book, as the user does.
void ClickLink(QTextBrowser* browser, const QString& href)
{
    const QTextDocument* document = browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorHref() != href)
                continue;
            const int position = it.fragment().position() - block.position() + 1;
            const QTextLine line = block.layout()->lineForTextPosition(position);
            const QRectF rect = document->documentLayout()->blockBoundingRect(block);
            const QPoint point(qRound(rect.left() + line.cursorToX(position)),
                               qRound(rect.top() + line.y() + line.height() / 2) -
                                   browser->verticalScrollBar()->value());
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no link to %1").arg(href)));
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void f1OpensTheTopicOfThePage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("context");
        const int contexts[] = {5, 6, 7, 8, 9, 10, 11, 12, 13};
        for (int index = 0; index < 9; ++index)
            QTest::addRow("page %d", index + 1) << index << contexts[index];
    }
    void f1OpensTheTopicOfThePage()
    {
        QFETCH(int, index);
        QFETCH(int, context);
        const PlacedFile book(BesideProgram(QStringLiteral("pegulator12.hlp")), ShippedBook());
        peg::RecordingBoxes boxes;
        peg::DesktopHelp help(boxes);
        const auto form = peg::StartMainWindow({boxes, help, {}});
        peg::PageControl* pages = form->PageControl1();

        pages->setCurrentIndex(index);
        pages->page(index)->setFocus();
        QTest::keyClick(pages->page(index), Qt::Key_F1);

        QVERIFY(help.Window() && help.Window()->isVisible());
        QTextBrowser* browser = help.Window()->Browser();
        const QString anchor = QStringLiteral("kontext-%1").arg(context);
        QCOMPARE(VisibleTopics(browser).value(0), anchor);
        QVERIFY(HeadingOffset(browser, anchor) < browser->viewport()->height() / 8);
        // The topic is the one of this page: it bears the page's tab caption.
        QCOMPARE(BlockWithAnchor(browser->document(), anchor).text().trimmed(), pages->caption(index).trimmed());
        QVERIFY(boxes.lines.isEmpty());
    }

    void f1OnTheRowOfTabsOpensTheSwrTopic()
    {
        const PlacedFile book(BesideProgram(QStringLiteral("pegulator12.hlp")), ShippedBook());
        peg::RecordingBoxes boxes;
        peg::DesktopHelp help(boxes);
        const auto form = peg::StartMainWindow({boxes, help, {}});
        form->PageControl1()->setFocus();
        QTest::keyClick(form->PageControl1()->tabRows(), Qt::Key_F1);
        QVERIFY(help.Window());
        QCOMPARE(VisibleTopics(help.Window()->Browser()).value(0), QStringLiteral("kontext-12"));
        QCOMPARE(BlockWithAnchor(help.Window()->Browser()->document(), QStringLiteral("kontext-12")).text().trimmed(),
                 QStringLiteral("SWR"));
    }

    void helpMenuAndContextZeroShowTheContents()
    {
        const PlacedFile book(BesideProgram(QStringLiteral("pegulator12.hlp")), ShippedBook());
        peg::RecordingBoxes boxes;
        peg::DesktopHelp help(boxes);
        const auto form = peg::StartMainWindow({boxes, help, {}});

        form->Help1()->trigger();
        peg::HelpWindow* window = help.Window();
        QVERIFY(window && window->isVisible());
        QTextBrowser* browser = window->Browser();
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        QCOMPARE(VisibleTopics(browser).value(0), QStringLiteral("inhalt"));
        QCOMPARE(help.Window()->windowTitle(), QStringLiteral("Pegulator – Hilfe"));

        // From a topic back to the contents, in the same window.
        form->PageControl1()->setCurrentIndex(3);
        QTest::keyClick(form->PageControl1()->page(3), Qt::Key_F1);
        QVERIFY(browser->verticalScrollBar()->value() > 0);
        help.ShowContext(QStringLiteral("pegulator12.hlp"), 0);
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        help.ShowContext(QStringLiteral("pegulator12.hlp"), 8);
        form->Help1()->trigger();
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        QCOMPARE(help.Window(), window);
        QVERIFY(boxes.lines.isEmpty());
    }

    void findsTheBookInTheDataFolderAndBesideTheProgramFirst()
    {
        const QString name = QStringLiteral("help_test_order.hlp");
        const QString dataFolder = BesideProgram(QStringLiteral("../share/pegulator"));
        {
            peg::RecordingBoxes boxes;
            peg::DesktopHelp help(boxes);
            const PlacedFile installed(dataFolder + QLatin1Char('/') + name, "<p>installiert</p>");
            help.ShowContents(name);
            QVERIFY(help.Window());
            QCOMPARE(help.Window()->Browser()->toPlainText(), QStringLiteral("installiert"));

            const PlacedFile beside(BesideProgram(name), "<p>neben dem Programm</p>");
            help.ShowContents(name);
            QCOMPARE(help.Window()->Browser()->toPlainText(), QStringLiteral("neben dem Programm"));
            QVERIFY(boxes.lines.isEmpty());
        }
        QDir().rmpath(dataFolder);
    }

    void theMainWindowKeepsWorkingBesideTheHelp()
    {
        const PlacedFile book(BesideProgram(QStringLiteral("pegulator12.hlp")), ShippedBook());
        peg::RecordingBoxes boxes;
        peg::DesktopHelp help(boxes);
        const auto form = peg::StartMainWindow({boxes, help, {}});
        QTest::keyClick(form->findChild<QLineEdit*>("Edit18"), Qt::Key_F1);
        QVERIFY(help.Window() && help.Window()->isVisible());
        QVERIFY(!help.Window()->isModal());
        QVERIFY(!QApplication::activeModalWidget());

        form->activateWindow();
        QTest::keyClicks(form->findChild<QLineEdit*>("Edit18"), QStringLiteral("1"));
        QCOMPARE(form->findChild<QLabel*>("Label104")->text(), QStringLiteral("120.00"));
        QVERIFY(help.Window()->isVisible());
    }

    void linksMoveWithinTheBookOnly()
    {
        const PlacedFile book(BesideProgram(QStringLiteral("pegulator12.hlp")), ShippedBook());
        peg::RecordingBoxes boxes;
        peg::DesktopHelp help(boxes);
        help.ShowContents(QStringLiteral("pegulator12.hlp"));
        QTextBrowser* browser = help.Window()->Browser();

        // A line of the contents leads to its topic.
        ClickLink(browser, QStringLiteral("#kontext-8"));
        QCOMPARE(VisibleTopics(browser).value(0), QStringLiteral("kontext-8"));

        // Links out of the book are not followed: the book stays as it was.
        const QString text = browser->toPlainText();
        const int position = browser->verticalScrollBar()->value();
        for (const QUrl& url : {QUrl(QStringLiteral("https://example.org/")), QUrl::fromLocalFile("/etc/hostname"),
                                QUrl(QStringLiteral("other.hlp#kontext-5"))}) {
            emit browser->anchorClicked(url);
            QCOMPARE(browser->toPlainText(), text);
            QCOMPARE(browser->verticalScrollBar()->value(), position);
        }
        QVERIFY(browser->source().isEmpty());
    }

    void aMissingBookIsReportedAndNothingElseHappens()
    {
        peg::RecordingBoxes boxes;
        peg::DesktopHelp help(boxes);
        help.ShowContext(QStringLiteral("help_test_missing.hlp"), 7);
        const QString bin = QCoreApplication::applicationDirPath();
        const QString data = QDir::cleanPath(bin + QStringLiteral("/../share/pegulator"));
        const QString text =
            QStringLiteral("Die Hilfedatei \"help_test_missing.hlp\" wurde nicht gefunden.\n\nGesucht in:\n%1\n%2")
                .arg(bin, data);
        QCOMPARE(boxes.lines,
                 QStringList{QStringLiteral("box \"Pegulator V. 1.2a\" %1 stop").arg(peg::JsonString(text))});
        QVERIFY(!help.Window());
    }

    void aBookRemovedWhileTheHelpIsOpenIsReported()
    {
        peg::RecordingBoxes boxes;
        peg::DesktopHelp help(boxes);
        const QString name = QStringLiteral("help_test_removed.hlp");
        {
            const PlacedFile book(BesideProgram(name), ShippedBook());
            help.ShowContext(name, 9);
        }
        QVERIFY(help.Window());
        const int position = help.Window()->Browser()->verticalScrollBar()->value();
        help.ShowContext(name, 5);
        QCOMPARE(boxes.lines.size(), 1);
        QVERIFY(boxes.lines[0].contains(QStringLiteral("wurde nicht gefunden.")));
        // The open window stays where it was.
        QCOMPARE(help.Window()->Browser()->verticalScrollBar()->value(), position);
        QCOMPARE(VisibleTopics(help.Window()->Browser()).value(0), QStringLiteral("kontext-9"));
    }

    void anUnreadableBookIsReported()
    {
        // A folder under the book's name exists but cannot be read as a file.
        const QString path = BesideProgram(QStringLiteral("help_test_folder.hlp"));
        QVERIFY(QDir().mkpath(path));
        peg::RecordingBoxes boxes;
        peg::DesktopHelp help(boxes);
        help.ShowContents(QStringLiteral("help_test_folder.hlp"));
        QDir().rmdir(path);
        QCOMPARE(boxes.lines,
                 QStringList{QStringLiteral("box \"Pegulator V. 1.2a\" %1 stop")
                                 .arg(peg::JsonString(
                                     QStringLiteral("Die Hilfedatei \"%1\" kann nicht gelesen werden.").arg(path)))});
        QVERIFY(!help.Window());
    }
};

PEG_GUI_TEST_MAIN(HelpTest)
#include "help_test.moc"
