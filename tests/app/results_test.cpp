// SPDX-License-Identifier: GPL-3.0-or-later
// Long results stay in their rows. Each page is driven to the longest texts
// its calculators can write (the ends of their unit ladders and of the
// number carrier's range, and entries echoed as typed), several groups at
// once, and every result must then be drawn in its own row, inside its
// group, clear of every caption, unit, input and other result, whole or
// with a visible ellipsis and the whole text in its tooltip. Ordinary values
// keep the boxes, faces and colours of the page tables.
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>

#include "gui_fixture.h"
#include "widgets/classic_style.h"
#include "widgets/page_control.h"
#include "widgets/radio_group.h"
#include "widgets/result_label.h"

using peg::ResultLabel;
using peg::test::Drive;
using peg::test::Turn;
using peg::test::Window;
using Fit = peg::ResultLabel::Fit;

namespace {

QRect OnPage(const QWidget* w, const QWidget* page) { return {w->mapTo(page, QPoint(0, 0)), w->size()}; }

// A control that shows something beside a result: any widget but a plain
// label without text.
bool Shows(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    return !label || qobject_cast<const ResultLabel*>(w) || !label->text().isEmpty();
}

QString Describe(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    return w->objectName() + (label ? " \"" + label->text() + "\"" : QString());
}

// Why `result` is not drawn as the rule wants, or nothing when it is.
QString Problem(const ResultLabel* result)
{
    const QWidget* parent = result->parentWidget();
    const QRect home = result->HomeBox();
    const QRect drawn = result->geometry();
    const QString text = result->text();
    const QString shown = result->ShownText();
    const QFont face = result->ShownFont();

    // In its own row and its own group.
    if (drawn.top() != home.top() || drawn.height() != home.height())
        return QStringLiteral("drawn outside its row");
    const int frame = qobject_cast<const QGroupBox*>(parent) ? 2 : 0;
    if (drawn != home && !parent->rect().adjusted(frame, 0, -frame, 0).contains(drawn))
        return QStringLiteral("drawn over the edge of its group");
    if (!drawn.contains(home))
        return QStringLiteral("moved off its own box");

    // Whole, or elided with a visible mark; never smaller than readable.
    if (result->Fitting() == Fit::Elided) {
        const qsizetype mark = shown.indexOf(QChar(0x2026));
        if (mark < 0)
            return QStringLiteral("elided without a mark");
        if (!text.startsWith(shown.left(mark)) || !text.endsWith(shown.mid(mark + 1)))
            return QStringLiteral("elided text is not the result's: ") + shown;
    } else if (shown != text) {
        return QStringLiteral("shows another text: ") + shown;
    }
    if (QFontMetrics(face).horizontalAdvance(shown) + 2 > drawn.width())
        return QStringLiteral("text wider than its box");
    if (face.family() != result->font().family() || face.bold() != result->font().bold())
        return QStringLiteral("drawn in another face");
    if (result->Fitting() == Fit::Box || result->Fitting() == Fit::Grown) {
        if (face != result->font())
            return QStringLiteral("drawn at another size though it fits");
    } else if (QFontInfo(face).pixelSize() < ResultLabel::kSmallestPixels) {
        return QStringLiteral("drawn smaller than readable");
    }
    // What is drawn agrees: no ink at either end of the box, so no glyph is
    // cut there.
    const QImage image = const_cast<ResultLabel*>(result)->grab().toImage();
    const QRgb paper = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(0, y) != paper || image.pixel(image.width() - 1, y) != paper)
            return QStringLiteral("text drawn to the edge of its box");
    const bool whole = result->Fitting() == Fit::Box || result->Fitting() == Fit::Grown;
    if (result->toolTip() != (whole ? QString() : text))
        return QStringLiteral("tooltip \"") + result->toolTip() + "\"";

    // Clear of everything beside it that its own box was clear of: it
    // neither covers nor touches a caption, a unit, an input or a result.
    for (const QObject* o : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w == result || w->isWindow() || !w->isVisibleTo(parent) || !Shows(w))
            continue;
        const QRect g = w->geometry();
        if (drawn.adjusted(-2, 0, 2, 0).intersects(g) && !home.adjusted(-2, 0, 2, 0).intersects(g))
            return QStringLiteral("covers or touches ") + Describe(w);
    }
    return {};
}

}  // namespace

class ResultsTest : public QObject {
    Q_OBJECT

private slots:
    // The inputs, in order, and the results they make long, each with the
    // length its text reaches (worked out from the calculators' ladders and
    // the 18 significant digits of a fixed text), and the results whose text
    // must still be drawn whole.
    void longTextsStayInTheirRows_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("lengths");
        QTest::addColumn<QStringList>("whole");
        // A power of 1.69e38 W: 1.69e35 in kW, 36 digits and 3 decimals.
        QTest::newRow("TabSheet1 kW") << 0 << QStringList{"Edit19=1", "RadioGroup2#2", "Edit18=1,3E19"}
                                      << QStringList{"Label106:40"} << QStringList{};
        // 10^12 V peak to peak across 50 ohm: 2.5e18 kW.
        QTest::newRow("TabSheet1 1E12") << 0 << QStringList{"Edit18=1E12"} << QStringList{"Label106:23"}
                                        << QStringList{};
        // 10^18 V peak to peak across 50 ohm: 2.5e30 kW, 31 digits.
        QTest::newRow("TabSheet1 1E18") << 0 << QStringList{"Edit18=1E18"} << QStringList{"Label106:35"}
                                        << QStringList{};
        // 123456789 V rms across 1 ohm: 15241578750197.760 kW beside "kW".
        QTest::newRow("TabSheet1 123456789 V") << 0 << QStringList{"Edit19=1", "RadioGroup2#2", "Edit18=123456789"}
                                               << QStringList{"Label106:18"} << QStringList{"Label106"};
        QTest::newRow("TabSheet1 tiny") << 0 << QStringList{"Edit19=10", "RadioGroup2#2", "Edit18=1,8E-19"}
                                        << QStringList{"Label104:7", "Label108:7"} << QStringList{};
        // Voltages at both ends of the carrier: a = -1535.07 dB at 19 px.
        QTest::newRow("TabSheet10") << 1 << QStringList{"RadioGroup3#1", "Edit21=1,7E38", "Edit20=3E-39"}
                                    << QStringList{"Label120:8", "Label113:7"} << QStringList{};
        // 50 dB: 100000,00 beside the caption "Leistung".
        QTest::newRow("TabSheet2 P") << 2 << QStringList{"Edit22=50"} << QStringList{"Label125:9"}
                                     << QStringList{"Label125"};
        QTest::newRow("TabSheet2 U") << 2 << QStringList{"Edit22=100"} << QStringList{"Label126:9"}
                                     << QStringList{"Label126"};
        QTest::newRow("TabSheet3 W") << 3 << QStringList{"Edit23=59,99"} << QStringList{"Label130:7"}
                                     << QStringList{"Label130"};
        QTest::newRow("TabSheet3 V") << 3 << QStringList{"Edit23=73"} << QStringList{"Label131:7"}
                                     << QStringList{"Label131"};
        QTest::newRow("TabSheet4") << 4 << QStringList{"Edit24=180"} << QStringList{"Label136:6"}
                                   << QStringList{"Label136"};
        // A loss of -9.975e35 dB at 24 px: 36 digits, sign and a decimal.
        QTest::newRow("TabSheet6") << 5 << QStringList{"ComboBox1#0", "ComboBox2#13", "Edit1=-5,7E35"}
                                   << QStringList{"Label6:39"} << QStringList{};
        // 123456789 m of RG 213 at 144 MHz, 7.9 dB per 100 m: 9753086.3 dB,
        // between the arrow and "dB".
        QTest::newRow("TabSheet6 123456789 m") << 5 << QStringList{"ComboBox1#2", "ComboBox2#10", "Edit1=123456789"}
                                               << QStringList{"Label6:9"} << QStringList{"Label6"};
        // EIRP 1.6e33 kW, power after the cable and ERP 9.9e35 W, all at once.
        QTest::newRow("TabSheet7 W") << 6 << QStringList{"ComboBox3#13", "ComboBox4#0", "Edit2=9,9E35"}
                                     << QStringList{"Label30:38", "Label13:38", "Label23:38"} << QStringList{};
        // 10^15 W at the transmitter: an EIRP of 1.6e12 kW in the narrow
        // EIRP box, under its caption.
        QTest::newRow("TabSheet7 1E15") << 6 << QStringList{"ComboBox3#0", "ComboBox4#0", "Edit2=1E15"}
                                        << QStringList{"Label30:17", "Label12:4"} << QStringList{};
        // 49000 dB of cable and a gain of -9.9e35 dBi: five long results.
        QTest::newRow("TabSheet7 dB") << 6 << QStringList{"ComboBox3#13", "ComboBox4#0", "RadioGroup1#1",
                                                          "Edit2=1",      "Edit3=28000", "Edit4=-9,9E35"}
                                      << QStringList{"Label21:7", "Label27:7", "Label19:8", "Label25:39"}
                                      << QStringList{};
        // Texts echoed as typed: a power of 60 characters, and a gain in dBi
        // too long for one line across the page.
        QTest::newRow("TabSheet7 echo") << 6
                                        << QStringList{"ComboBox3#0", "ComboBox4#0", "RadioGroup1#1",
                                                       "Edit2=   100," + QString(53, '0'),
                                                       "Edit4=0," + QString(120, '0') + "1"}
                                        << QStringList{"Label12:60", "Label27:123"} << QStringList{};
        // Every group of the page at its longest at the same time.
        QTest::newRow("TabSheet8")
            << 7 << QStringList{"Edit9=3E-39",           "Edit10=-0,002",       "Edit11=1", "Edit12=-0,999999999999",
                                "Edit13=0,999999999999", "Edit14=1,0000000001", "Edit15=1", "Edit16=-9,9E35",
                                "Edit17=1E-17"}
            << QStringList{"Label56:40", "Label67:16", "Label68:7", "Label73:16",
                           "Label79:40", "Label80:40", "Label86:21"}
            << QStringList{};
        QTest::newRow("TabSheet8 s") << 7 << QStringList{"Edit11=1E38", "Edit12=1,5E2", "Edit9=1,7E38", "Edit10=3E-39"}
                                     << QStringList{"Label66:39", "Label57:7"} << QStringList{};
        QTest::newRow("TabSheet9") << 8 << QStringList{"Edit5=-3,7323E35", "Edit6=2,6E33", "Edit7=180", "Edit8=180"}
                                   << QStringList{"Label32:39", "Label38:38", "Label43:12",
                                                  "Label44:9",  "Label49:9",  "Label50:11"}
                                   << QStringList{};
        // 180 dBV/m: 1000000000.0 V/m and 2652519.9 A/m side by side.
        QTest::newRow("TabSheet9 180 dBV/m")
            << 8 << QStringList{"Edit7=180"} << QStringList{"Label43:12", "Label44:9", "Label45:5"}
            << QStringList{"Label43", "Label44"};
    }
    void longTextsStayInTheirRows()
    {
        QFETCH(int, page);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, lengths);
        QFETCH(QStringList, whole);
        Window w;
        QWidget* sheet = Turn(w, page, inputs);
        for (const QString& entry : lengths) {
            const QStringList parts = entry.split(':');
            const auto* result = w.Find<ResultLabel>(parts[0].toLatin1());
            QVERIFY2(result->text().size() >= parts[1].toInt(), qPrintable(parts[0] + " = " + result->text()));
        }
        for (const QString& name : whole) {
            const auto* result = w.Find<ResultLabel>(name.toLatin1());
            QVERIFY2(result->Fitting() != Fit::Elided, qPrintable(name + " = " + result->ShownText()));
        }
        for (ResultLabel* result : sheet->findChildren<ResultLabel*>())
            QVERIFY2(Problem(result).isEmpty(),
                     qPrintable(result->objectName() + " \"" + result->text() + "\": " + Problem(result)));
    }

    // The rule holds each step on the way up: typing a long number digit by
    // digit never leaves a state in which a result covers its unit.
    void everyKeystrokeKeepsTheRow()
    {
        Window w;
        Turn(w, 0, {"Edit19=1", "RadioGroup2#2"});
        auto* edit = w.Find<QLineEdit>("Edit18");
        edit->setFocus();
        for (const QChar c : QStringLiteral("1234567890123456789"))
            QTest::keyClick(edit, c.toLatin1());
        QVERIFY(w.boxes.lines.isEmpty());
        for (ResultLabel* result : w.form->PageControl1()->Page(0)->findChildren<ResultLabel*>())
            QVERIFY2(Problem(result).isEmpty(), qPrintable(result->objectName() + ": " + Problem(result)));
    }

    // The values of the calculators' own examples keep the box, the face,
    // the colours and the place the page tables give each result: drawn
    // exactly as a plain white label of that box.
    void ordinaryValuesKeepTheirBoxes_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("TabSheet1") << 0 << QStringList{"Edit18=1000", "RadioGroup2#2"};
        QTest::newRow("TabSheet10") << 1 << QStringList{"Edit21=1", "Edit20=10"};
        QTest::newRow("TabSheet2") << 2 << QStringList{"Edit22=-40,1"};
        QTest::newRow("TabSheet3") << 3 << QStringList{"Edit23=50"};
        QTest::newRow("TabSheet4") << 4 << QStringList{"Edit24=34"};
        QTest::newRow("TabSheet6") << 5 << QStringList{"ComboBox1#1", "ComboBox2#10", "Edit1=20"};
        QTest::newRow("TabSheet7") << 6
                                   << QStringList{"ComboBox3#10", "ComboBox4#2", "Edit2=100", "Edit3=20", "Edit4=10"};
        QTest::newRow("TabSheet8") << 7 << QStringList{"Edit9=10", "Edit10=2",   "Edit11=25", "Edit13=-0,2",
                                                       "Edit14=3", "Edit15=1,5", "Edit16=75", "Edit17=10"};
        QTest::newRow("TabSheet9") << 8 << QStringList{"Edit5=1000", "Edit6=1", "Edit7=-60", "Edit8=40"};
    }
    void ordinaryValuesKeepTheirBoxes()
    {
        QFETCH(int, page);
        QFETCH(QStringList, inputs);
        Window w;
        QWidget* sheet = Turn(w, page);
        QMap<QString, QRect> before;
        QMap<QString, QFont> faces;
        for (ResultLabel* result : sheet->findChildren<ResultLabel*>()) {
            before[result->objectName()] = result->geometry();
            faces[result->objectName()] = result->font();
        }
        for (const QString& input : inputs)
            Drive(w, input);
        QVERIFY(w.boxes.lines.isEmpty());
        for (ResultLabel* result : sheet->findChildren<ResultLabel*>()) {
            QVERIFY2(!result->text().isEmpty(), qPrintable(result->objectName()));
            QCOMPARE(result->Fitting(), Fit::Box);
            QCOMPARE(result->geometry(), before[result->objectName()]);
            QCOMPARE(result->HomeBox(), before[result->objectName()]);
            QCOMPARE(result->ShownFont(), faces[result->objectName()]);
            QVERIFY(result->toolTip().isEmpty());
            QVERIFY2(Problem(result).isEmpty(), qPrintable(result->objectName()));

            // A plain label in the result's ink and ground: a result is drawn
            // as one until it is clicked.
            QLabel plain(result->text(), result->parentWidget());
            plain.setObjectName(result->objectName());
            plain.setProperty("result", true);
            plain.setFont(result->font());
            peg::Ink({&plain}, Qt::black);
            peg::Ground({&plain}, Qt::white);
            plain.setGeometry(result->geometry());
            plain.setAlignment(result->alignment());
            plain.show();
            QVERIFY2(result->grab().toImage() == plain.grab().toImage(), qPrintable(result->objectName()));
        }
    }

    // A text a little too long for its box is shown in its own row beside
    // its captions, above all its unit: the box grows only where the row is
    // free.
    void widerBoxLeavesCaptionsInView_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("name");
        // 123456789 V peak to peak across 50 ohm: 38103946875.456 kW.
        QTest::newRow("TabSheet1") << 0 << QStringList{"Edit18=123456789"} << "Label106";
        QTest::newRow("TabSheet7") << 6 << QStringList{"ComboBox3#13", "ComboBox4#0", "Edit3=99999"} << "Label21";
        QTest::newRow("TabSheet8") << 7 << QStringList{"Edit15=50000"} << "Label79";
    }
    void widerBoxLeavesCaptionsInView()
    {
        QFETCH(int, page);
        QFETCH(QStringList, inputs);
        QFETCH(QString, name);
        Window w;
        QWidget* sheet = Turn(w, page, inputs);
        auto* result = w.Find<ResultLabel>(name.toLatin1());
        QVERIFY2(result->Fitting() != Fit::Box, qPrintable(result->text()));
        const QRect drawn = OnPage(result, sheet);
        for (QLabel* caption : sheet->findChildren<QLabel*>()) {
            if (caption->metaObject() == &QLabel::staticMetaObject && caption->isVisibleTo(sheet) &&
                !caption->text().isEmpty())
                QVERIFY2(!OnPage(caption, sheet).intersects(drawn),
                         qPrintable(result->text() + " covers " + caption->objectName() + " " + caption->text()));
        }
        QVERIFY2(Problem(result).isEmpty(), qPrintable(Problem(result)));
    }

    // The box goes back to its own as soon as the text fits again.
    void widerBoxGoesWhenTheTextFits()
    {
        Window w;
        auto* r1 = w.Find<ResultLabel>("Label79");
        w.form->PageControl1()->SetCurrentIndex(7);
        const QRect home = r1->geometry();
        Drive(w, "Edit15=50000");
        QCOMPARE(r1->text(), QStringLiteral("2500000.00"));
        QVERIFY(r1->Fitting() != Fit::Box);
        QVERIFY(r1->geometry() != home);
        Drive(w, "Edit15=2");
        QCOMPARE(r1->text(), QStringLiteral("100.00"));
        QCOMPARE(r1->Fitting(), Fit::Box);
        QCOMPARE(r1->geometry(), home);
        QCOMPARE(r1->ShownFont(), r1->font());
        QVERIFY(r1->toolTip().isEmpty());
    }

    // A result is selectable text: it looks like a plain label of the same
    // face and colour, and Ctrl+C copies the selection, or the whole text
    // when nothing is selected, as an entry reads it back.
    void resultsCopyWithoutChangingTheirLook()
    {
        Window w;
        auto* result = w.Find<ResultLabel>("Label104");
        w.Find<QLineEdit>("Edit18")->setText(QStringLiteral("1,5"));
        QCOMPARE(result->text(), QStringLiteral("123.52"));

        QLabel plain(result->text(), result->parentWidget());
        plain.setGeometry(result->geometry());
        plain.setAlignment(result->alignment());
        plain.setFont(result->font());
        peg::Ink({&plain}, Qt::black);
        peg::Ground({&plain}, Qt::white);
        plain.show();
        QCOMPARE(result->grab().toImage(), plain.grab().toImage());
        plain.hide();

        QVERIFY(!(result->focusPolicy() & Qt::TabFocus));
        QTest::mouseClick(result, Qt::LeftButton);
        QApplication::clipboard()->clear();
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("123,52"));

        result->setSelection(4, 2);
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("52"));
        result->setSelection(2, 3);
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("3,5"));
    }

    void contextMenuCopies()
    {
        Window w;
        auto* result = w.Find<ResultLabel>("Label104");
        w.Find<QLineEdit>("Edit18")->setText(QStringLiteral("1"));
        QApplication::clipboard()->clear();
        QStringList items;
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                items.append(action->text());
            menu->actions().first()->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), result->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(result, &event);
        QCOMPARE(items, (QStringList{"&Kopieren", "&Alles markieren", "", "&Seite kopieren"}));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("120,00"));
    }
};

PEG_GUI_TEST_MAIN(ResultsTest)
#include "results_test.moc"
