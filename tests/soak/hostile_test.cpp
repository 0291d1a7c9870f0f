// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input through the real window and the replay driver: each case is a
// fault once seen, with the behaviour that replaced it.
#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdint>
#include <gtest/gtest.h>
#include <malloc.h>

#include "core/fault.h"
#include "qt_controls.h"
#include "recorder.h"
#include "replay.h"
#include "startup.h"
#include "widgets/page_control.h"

namespace {

class Hostile : public testing::Test {
protected:
    void SetUp() override { form_ = peg::StartMainWindow({boxes_, help_, nullptr}); }

    // Runs a script; returns the exit status, the output in `out`, the reason in `err`.
    int Run(const QByteArray& script)
    {
        QBuffer in;
        in.setData(script);
        in.open(QIODevice::ReadOnly);
        return Run(in);
    }
    int Run(QIODevice& in)
    {
        out_.clear();
        err_.clear();
        QTextStream o(&out_), e(&err_);
        peg::Replay replay(*form_, boxes_, help_);
        const int status = replay.Run(in, o, e);
        o.flush();
        e.flush();
        return status;
    }

    QLineEdit* Edit(const char* name) const { return form_->findChild<QLineEdit*>(QString::fromLatin1(name)); }

    peg::RecordingBoxes boxes_;
    peg::RecordingHelp help_;
    std::unique_ptr<peg::TForm1> form_;
    QString out_, err_;
};

QString Repeated(const QString& piece, int times)
{
    QString all;
    for (int i = 0; i < times; ++i)
        all += piece;
    return all;
}

QString Box(const QString& quoted)
{
    return QStringLiteral("box \"Pegulator V. 1.2a\" \"'%1' ist kein gültiger Fließkommawert.\" stop").arg(quoted);
}

// The fault box used to end at the NUL: what() was read as a C string.
TEST_F(Hostile, FaultBoxNamesATextWithANul)
{
    ASSERT_EQ(Run("paste Edit22 \"1\\u00005\"\n"), 0) << err_.toStdString();
    EXPECT_TRUE(out_.contains(Box(QStringLiteral("1\\u00005")))) << out_.toStdString();
    EXPECT_EQ(Edit("Edit22")->text(), QStringLiteral("1") + QChar(0) + QStringLiteral("5"));
}

// A lone surrogate read as '?' while the field drew U+FFFD.
TEST_F(Hostile, ALoneSurrogateReadsAsTheReplacementCharacter)
{
    QLineEdit* edit = Edit("Edit22");
    edit->setText(QString(QChar(0xD800)));  // code, not a user: the validator does not see it
    ASSERT_EQ(boxes_.lines.size(), 1);
    EXPECT_EQ(boxes_.lines.front(), Box(QStringLiteral("\uFFFD")));
}

// Pastes used to be cut silently at 32767 units: 32767 blanks and "5" read as
// a fault, not 5, and a cut could fall inside a surrogate pair.
TEST_F(Hostile, APasteTooLongForTheFieldLeavesItAsItWas)
{
    const QByteArray blanks(peg::kEntryLimit, ' ');
    ASSERT_EQ(Run("paste Edit22 \"" + blanks.left(peg::kEntryLimit - 1) + "5\"\n"), 0);
    EXPECT_EQ(Edit("Edit22")->text().size(), peg::kEntryLimit);
    EXPECT_TRUE(out_.contains(QStringLiteral("Label125 \"3,16\""))) << "5 dB is a power ratio of 3.16";

    ASSERT_EQ(Run("paste Edit22 \"" + blanks + "7\"\n"), 0);
    EXPECT_EQ(out_, QStringLiteral("> paste Edit22 \"%1\"\n").arg(QString::fromLatin1(blanks + "7")));
    EXPECT_TRUE(Edit("Edit22")->text().endsWith(QLatin1Char('5')));

    ASSERT_EQ(Run("paste Edit22 \"" + QByteArray(peg::kEntryLimit - 1, 'a') + "\\ud83d\\ude00\"\n"), 0);
    EXPECT_TRUE(Edit("Edit22")->text().endsWith(QLatin1Char('5'))) << "an emoji never goes in by half";
}

// Typing into a full field: the keys that do not fit are refused whole.
TEST_F(Hostile, TypingStopsAtTheLimitWithoutSplittingACharacter)
{
    ASSERT_EQ(Run("paste Edit22 \"" + QByteArray(peg::kEntryLimit - 1, '1') + "\"\n"), 0);
    ASSERT_EQ(Run("type Edit22 \"\\ud83d\\ude00,2\"\n"), 0);
    const QString text = Edit("Edit22")->text();
    EXPECT_EQ(text.size(), peg::kEntryLimit);
    EXPECT_EQ(text.back(), QLatin1Char(','));
}

// A digit text of any length: the box quotes its start and end around "…".
TEST_F(Hostile, AVeryLongTextIsShortenedInTheBox)
{
    ASSERT_EQ(Run("paste Edit22 \"" + QByteArray(20000, '1') + "x\"\n"), 0);
    const QString quoted = QString(40, QLatin1Char('1')) + QStringLiteral("…") + QString(9, QLatin1Char('1')) + 'x';
    EXPECT_TRUE(out_.contains(Box(quoted))) << out_.left(300).toStdString();
    EXPECT_EQ(peg::QuotedText(std::string(60, 'x')), std::string(60, 'x'));
    EXPECT_EQ(peg::QuotedText("ä" + std::string(60, 'x')), "ä" + std::string(39, 'x') + "…" + std::string(10, 'x'));
}

// Backspace into an empty field used to be pressed every time it was asked for.
TEST_F(Hostile, EraseStopsAtAnEmptyField)
{
    ASSERT_EQ(Run("paste Edit22 \"12\"\n"), 0);
    ASSERT_EQ(Run("erase Edit22 999999999\nerase Edit22 999999999\n"), 0);
    EXPECT_EQ(out_, QStringLiteral("> erase Edit22 999999999\nEdit22 \"\"\nLabel125 \"1,00\"\nLabel126 \"1,00\"\n"
                                   "> erase Edit22 999999999\n"));
}

// U+FEFF was dropped as a byte-order mark before it reached the field.
TEST_F(Hostile, AZeroWidthNoBreakSpaceIsTyped)
{
    ASSERT_EQ(Run("type Edit22 \"\\ufeff\"\n"), 0);
    EXPECT_EQ(Edit("Edit22")->text(), QString(QChar(0xFEFF)));
}

// QLineEdit's undo history grew by a step per character for as long as the
// window lived; past kUndoSteps it now starts afresh, the cursor kept.
TEST_F(Hostile, TheUndoHistoryStaysBounded)
{
    QLineEdit* edit = Edit("Edit22");
    ASSERT_EQ(Run("type Edit22 \"12\"\n"), 0);
    EXPECT_TRUE(edit->isUndoAvailable());
    ASSERT_EQ(Run("type Edit22 \"" + QByteArray(peg::kUndoSteps, '1') + "\"\n"), 0);
    EXPECT_FALSE(edit->isUndoAvailable());
    EXPECT_EQ(edit->text().size(), peg::kUndoSteps + 2);
    EXPECT_EQ(edit->cursorPosition(), peg::kUndoSteps + 2);
    ASSERT_EQ(Run("type Edit22 \"3\"\n"), 0);
    edit->undo();
    EXPECT_EQ(edit->text().size(), peg::kUndoSteps + 2) << "the steps after the fresh start undo as before";
}

// Lines the driver refuses with exit 2, running nothing of them or after them.
TEST_F(Hostile, MalformedLinesAreRefused)
{
    const QByteArray lines[] = {
        R"(paste Edit22 "\x41")",  // no JSON escape
        R"(paste Edit22 "\0")",    // no JSON escape
        "paste Edit22 \"a\tb\"",   // a raw control character
        QByteArray("paste Edit22 \"a\0b\"", 19),
        R"(paste Edit22 "\ud800")",  // half a character
        R"(paste Edit22 "\udc00\ud800")",
        "paste Edit22 \"1\" x",           // something after the text
        "paste Edit22 \"1",               // no closing quote
        "help Edit9 ",                    // a blank at the end
        "paste Edit22 \"\xff\"",          // no UTF-8
        "paste Edit22 \"\xed\xa0\x80\"",  // an encoded surrogate
        "paste Edit22 \"\xc0\xaf\"",      // an overlong form
        R"(type Edit22 "\u0007")",        // no key types a control character
        R"(type Edit22 "\t")",
        R"(type Edit22 "\u0085")",
    };
    const QString before = Edit("Edit22")->text();
    for (const QByteArray& line : lines) {
        ASSERT_EQ(Run(line + "\ntype Edit22 \"1\"\n"), 2) << line.toStdString();
        EXPECT_TRUE(out_.isEmpty()) << line.toStdString();
        EXPECT_TRUE(err_.startsWith(QStringLiteral("line 1: "))) << err_.toStdString();
        EXPECT_EQ(Edit("Edit22")->text(), before) << line.toStdString();
    }
}

// Keys sent in one burst, with no turn of the event loop between them (as
// the driver sends an erase of a full entry), grew the entry's undo history
// by a step each before its fresh start came, and the storage of a history,
// once grown, is never given back: 20 bytes and more for every key, for good.
TEST_F(Hostile, ABurstOfKeysKeepsTheUndoHistoryShort)
{
    QLineEdit* edit = Edit("Edit1");  // the cable length: nothing computed yet
    const int keys = 5 * peg::kUndoSteps / 2;
    for (int i = 0; i < keys; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        QApplication::sendEvent(edit, &press);
    }
    ASSERT_EQ(edit->text().size(), keys);
    edit->undo();  // takes back the typing the history still holds
    EXPECT_GE(edit->text().size(), keys - 2 * peg::kUndoSteps);
}

// Every repaint of a list left another picture in the pixmap cache, one that
// is never drawn again (the style sheet's ground gives the list a fresh
// palette each time, and the palette is part of the key): first until the
// cache's 10 MB were full, then without end, as each picture dropped from
// the full cache left its key behind.
TEST_F(Hostile, RepaintingAListKeepsTheHeapAsItWas)
{
    form_->PageControl1()->SetCurrentIndex(5);
    const auto pickAgainAndAgain = [this] {
        QByteArray script;
        for (int i = 0; i < 3000; ++i)
            script += "pick ComboBox1 " + QByteArray::number(i % 2) + "\n";
        EXPECT_EQ(Run(script), 0) << err_.toStdString();
        return std::int64_t(mallinfo2().uordblks);
    };
    pickAgainAndAgain();  // the first time fills what a first run fills
    const std::int64_t warm = pickAgainAndAgain();
    EXPECT_LT(pickAgainAndAgain() - warm, 128 * 1024) << "3000 repaints of a list";
}

// Pasting U+202E and "5,21" showed the whole message mirrored in the desktop's
// box. The box isolates the quoted text; the message and what the driver
// records stay as they were.
TEST_F(Hostile, TheFaultMessageKeepsABidirectionalTextAsItIs)
{
    ASSERT_EQ(Run("paste Edit22 \"\\u202e5,21\"\npaste Edit23 \"\\u200f5,21\"\n"), 0);
    EXPECT_TRUE(out_.contains(Box(QStringLiteral("\u202E5,21")))) << out_.toStdString();
    EXPECT_TRUE(out_.contains(Box(QStringLiteral("\u200F5,21")))) << out_.toStdString();
}

// A refused line went to standard error as it was: an escape sequence in it
// retitled or cleared the terminal, and a line of 30 MB was written whole.
TEST_F(Hostile, ARefusedLineIsQuotedWithItsControlCharactersEscaped)
{
    ASSERT_EQ(Run("foo\x1b]0;owned\x07\x1b[2J x\n"), 2);
    EXPECT_EQ(err_, QStringLiteral("line 1: unknown command 'foo\\u001b]0;owned\\u0007\\u001b[2J'\n"));

    const QByteArray word = QByteArray(97, '\0') + "end";
    ASSERT_EQ(Run("help " + word + "\n"), 2);
    const QString quoted = Repeated(QStringLiteral("\\u0000"), 40) + QStringLiteral("…") +
                           Repeated(QStringLiteral("\\u0000"), 7) + QStringLiteral("end");
    EXPECT_EQ(err_, QStringLiteral("line 1: no control '%1'\n").arg(quoted));
}

// A line is at most kLineLimit bytes before its line end; a stream without
// line ends (/dev/zero) used to be read without end.
TEST_F(Hostile, ALineOverTheLimitEndsTheRun)
{
    const QByteArray comment = "#" + QByteArray(peg::kLineLimit - 1, 'x');
    EXPECT_EQ(Run(comment + "\ndump\n"), 0) << err_.toStdString();
    EXPECT_TRUE(out_.startsWith(QStringLiteral("> dump\n")));

    EXPECT_EQ(Run("dump\n" + comment + "x\ndump\n"), 2);
    EXPECT_EQ(err_, QStringLiteral("line 2: longer than 1048576 bytes\n"));
    EXPECT_TRUE(out_.startsWith(QStringLiteral("> dump\n"))) << "the line before it ran";

    EXPECT_EQ(Run(QByteArray(3 * peg::kLineLimit, '\0')), 2);
    EXPECT_EQ(err_, QStringLiteral("line 1: longer than 1048576 bytes\n"));
}

// A read error (EISDIR for a directory) used to be taken for an empty line,
// again and again.
TEST_F(Hostile, AReadErrorEndsTheRun)
{
    class Failing : public QIODevice {
    protected:
        qint64 readData(char*, qint64) override
        {
            setErrorString(QStringLiteral("Is a directory"));
            return -1;
        }
        qint64 writeData(const char*, qint64) override { return -1; }
        bool isSequential() const override { return true; }
    } in;
    in.open(QIODevice::ReadOnly);
    EXPECT_EQ(Run(in), 2);
    EXPECT_EQ(err_, QStringLiteral("line 1: cannot be read: Is a directory\n"));
}

// A failed write (a full disk, a closed descriptor) used to end with status 0.
TEST_F(Hostile, AFailedWriteEndsTheRunWithStatus3)
{
    QBuffer in, full;
    in.setData("dump\ndump\n");
    in.open(QIODevice::ReadOnly);
    full.open(QIODevice::ReadOnly);  // takes no bytes
    QTextStream o(&full), e(&err_);
    err_.clear();
    peg::Replay replay(*form_, boxes_, help_);
    EXPECT_EQ(replay.Run(in, o, e), 3);
    e.flush();
    EXPECT_TRUE(err_.startsWith(QStringLiteral("cannot write the output"))) << err_.toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    peg::PreferOffscreen();
    QApplication app(argc, argv);
    peg::InitApplication(",");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
