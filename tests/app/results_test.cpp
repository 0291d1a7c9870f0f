// SPDX-License-Identifier: GPL-3.0-or-later
// Results never lose a digit. Each page is driven to the longest texts its
// calculators can write (the ends of their unit ladders and of the number
// carrier's range, and entries echoed as typed), several groups at once, and
// every result must then be readable whole in what is drawn of it: its own
// box, or the wider box above it, which covers no other result. Ordinary
// values keep the boxes of the page tables.
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include "gui_fixture.h"
#include "widgets/page_control.h"
#include "widgets/radio_group.h"
#include "widgets/result_label.h"

using peg::ResultLabel;
using peg::test::Window;

namespace {

// One input of a page: an entry's text ("Edit18=1,3E19"), a list's item
// ("ComboBox1#13") or a radio group's button ("RadioGroup2#2").
void Drive(const Window& w, const QString& action)
{
    const qsizetype eq = action.indexOf('='), hash = action.indexOf('#');
    if (eq > 0) {
        w.find<QLineEdit>(action.left(eq).toLatin1())->setText(action.mid(eq + 1));
    } else if (action.startsWith(QLatin1String("ComboBox"))) {
        w.find<QComboBox>(action.left(hash).toLatin1())->setCurrentIndex(action.mid(hash + 1).toInt());
    } else {
        w.find<peg::RadioGroup>(action.left(hash).toLatin1())->button(action.mid(hash + 1).toInt())->click();
    }
}

QRect OnPage(const QWidget* w, const QWidget* page) { return {w->mapTo(page, QPoint(0, 0)), w->size()}; }

// Turns the window to `page`, drives the inputs there and returns the page.
QWidget* Turn(const Window& w, int page, const QStringList& inputs = {})
{
    w.form->PageControl1()->setCurrentIndex(page);
    for (const QString& input : inputs)
        Drive(w, input);
    return w.form->PageControl1()->page(page);
}

QList<QLabel*> WideBoxes(const QWidget* page)
{
    QList<QLabel*> boxes;
    for (QObject* o : page->children())
        if (auto* label = qobject_cast<QLabel*>(o);
            label && label->property("wideResult").toBool() && !label->isHidden())
            boxes.append(label);
    return boxes;
}

// Why `result` cannot be read whole on `page`, or nothing when it can.
QString Problem(ResultLabel* result, QWidget* page)
{
    const QString text = result->text();
    const QLabel* shown = result->shownBy();
    const QRect drawn = OnPage(shown, page);
    const QFontMetrics metrics(shown->font());
    if (shown->font() != result->font())
        return QStringLiteral("shown in another face");
    if (!page->rect().contains(drawn))
        return QStringLiteral("box runs off the page");
    if (shown == result) {
        if (!result->parentWidget()->rect().contains(result->geometry()))
            return QStringLiteral("box cut by its group");
        if (metrics.horizontalAdvance(text) + 2 > result->contentsRect().width())
            return QStringLiteral("text wider than its box");
    } else {
        const QStringList lines = shown->text().split('\n');
        if (lines.join(QString()) != text)
            return QStringLiteral("wider box shows another text");
        for (const QString& line : lines)
            if (metrics.horizontalAdvance(line) + 2 > shown->contentsRect().width())
                return QStringLiteral("line wider than the wider box");
        if (lines.size() * metrics.lineSpacing() > shown->contentsRect().height())
            return QStringLiteral("lines taller than the wider box");
        if (result->toolTip() != text)
            return QStringLiteral("tooltip lacks the whole text");
    }
    for (const QLabel* wide : WideBoxes(page))
        if (wide != shown && OnPage(wide, page).intersects(drawn))
            return QStringLiteral("covered by ") + wide->objectName();
    if (shown != result)
        for (ResultLabel* other : page->findChildren<ResultLabel*>())
            if (other != result && other->shownBy() == other && OnPage(other, page).intersects(drawn))
                return QStringLiteral("covers ") + other->objectName();
    return {};
}

}  // namespace

class ResultsTest : public QObject {
    Q_OBJECT

private slots:
    // The inputs, in order, and the results they make long, each with the
    // length its text reaches (worked out from the calculators' ladders and
    // the 18 significant digits of a fixed text).
    void longestTextsAreShownWhole_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("lengths");
        // A power of 1.69e38 W: 1.69e35 in kW, 36 digits and 3 decimals.
        QTest::newRow("TabSheet1 kW") << 0 << QStringList{"Edit19=1", "RadioGroup2#2", "Edit18=1,3E19"}
                                      << QStringList{"Label106:40"};
        // 10^12 V peak to peak across 50 ohm: 2.5e18 kW.
        QTest::newRow("TabSheet1 1E12") << 0 << QStringList{"Edit18=1E12"} << QStringList{"Label106:23"};
        QTest::newRow("TabSheet1 tiny") << 0 << QStringList{"Edit19=10", "RadioGroup2#2", "Edit18=1,8E-19"}
                                        << QStringList{"Label104:7", "Label108:7"};
        // Voltages at both ends of the carrier: a = -1535.07 dB at 19 px.
        QTest::newRow("TabSheet10") << 1 << QStringList{"RadioGroup3#1", "Edit21=1,7E38", "Edit20=3E-39"}
                                    << QStringList{"Label120:8", "Label113:7"};
        QTest::newRow("TabSheet2 P") << 2 << QStringList{"Edit22=50"} << QStringList{"Label125:9"};
        QTest::newRow("TabSheet2 U") << 2 << QStringList{"Edit22=100"} << QStringList{"Label126:9"};
        QTest::newRow("TabSheet3 W") << 3 << QStringList{"Edit23=59,99"} << QStringList{"Label130:7"};
        QTest::newRow("TabSheet3 V") << 3 << QStringList{"Edit23=73"} << QStringList{"Label131:7"};
        QTest::newRow("TabSheet4") << 4 << QStringList{"Edit24=180"} << QStringList{"Label136:6"};
        // A loss of -9.975e35 dB at 24 px: 36 digits, sign and a decimal.
        QTest::newRow("TabSheet6") << 5 << QStringList{"ComboBox1#0", "ComboBox2#13", "Edit1=-5,7E35"}
                                   << QStringList{"Label6:39"};
        // EIRP 1.6e33 kW, power after the cable and ERP 9.9e35 W, all at once.
        QTest::newRow("TabSheet7 W") << 6 << QStringList{"ComboBox3#13", "ComboBox4#0", "Edit2=9,9E35"}
                                     << QStringList{"Label30:38", "Label13:38", "Label23:38"};
        // 49000 dB of cable and a gain of -9.9e35 dBi: five long results.
        QTest::newRow("TabSheet7 dB") << 6 << QStringList{"ComboBox3#13", "ComboBox4#0", "RadioGroup1#1",
                                                          "Edit2=1",      "Edit3=28000", "Edit4=-9,9E35"}
                                      << QStringList{"Label21:7", "Label27:7", "Label19:8", "Label25:39"};
        // Texts echoed as typed: a power of 60 characters, and a gain in dBi
        // too long for one line across the page.
        QTest::newRow("TabSheet7 echo") << 6
                                        << QStringList{"ComboBox3#0", "ComboBox4#0", "RadioGroup1#1",
                                                       "Edit2=   100," + QString(53, '0'),
                                                       "Edit4=0," + QString(120, '0') + "1"}
                                        << QStringList{"Label12:60", "Label27:123"};
        // Every group of the page at its longest at the same time.
        QTest::newRow("TabSheet8")
            << 7 << QStringList{"Edit9=3E-39",           "Edit10=-0,002",       "Edit11=1", "Edit12=-0,999999999999",
                                "Edit13=0,999999999999", "Edit14=1,0000000001", "Edit15=1", "Edit16=-9,9E35",
                                "Edit17=1E-17"}
            << QStringList{"Label56:40", "Label67:16", "Label68:7", "Label73:16",
                           "Label79:40", "Label80:40", "Label86:21"};
        QTest::newRow("TabSheet8 s") << 7 << QStringList{"Edit11=1E38", "Edit12=1,5E2", "Edit9=1,7E38", "Edit10=3E-39"}
                                     << QStringList{"Label66:39", "Label57:7"};
        QTest::newRow("TabSheet9") << 8 << QStringList{"Edit5=-3,7323E35", "Edit6=2,6E33", "Edit7=180", "Edit8=180"}
                                   << QStringList{"Label32:39", "Label38:38", "Label43:12",
                                                  "Label44:9",  "Label49:9",  "Label50:11"};
    }
    void longestTextsAreShownWhole()
    {
        QFETCH(int, page);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, lengths);
        Window w;
        QWidget* sheet = Turn(w, page, inputs);
        for (const QString& entry : lengths) {
            const QStringList parts = entry.split(':');
            const auto* result = w.find<ResultLabel>(parts[0].toLatin1());
            QVERIFY2(result->text().size() >= parts[1].toInt(), qPrintable(parts[0] + " = " + result->text()));
        }
        for (ResultLabel* result : sheet->findChildren<ResultLabel*>())
            QVERIFY2(Problem(result, sheet).isEmpty(),
                     qPrintable(result->objectName() + " \"" + result->text() + "\": " + Problem(result, sheet)));
    }

    // The values of the calculators' own examples keep the box, the look
    // and the place the page tables give each result.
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
        for (ResultLabel* result : sheet->findChildren<ResultLabel*>())
            before[result->objectName()] = result->geometry();
        for (const QString& input : inputs)
            Drive(w, input);
        QVERIFY(w.boxes.lines.isEmpty());
        QVERIFY(WideBoxes(sheet).isEmpty());
        for (ResultLabel* result : sheet->findChildren<ResultLabel*>()) {
            QVERIFY2(!result->text().isEmpty(), qPrintable(result->objectName()));
            QCOMPARE(result->shownBy(), result);
            QCOMPARE(result->geometry(), before[result->objectName()]);
            QVERIFY(result->toolTip().isEmpty());
            QVERIFY2(Problem(result, sheet).isEmpty(), qPrintable(result->objectName()));
        }
    }

    // A text a little too long for its box is shown in its own row beside
    // its captions, above all its unit, where the row leaves room: the
    // wider box grows only to one side of the result rather than cover them.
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
        auto* result = w.find<ResultLabel>(name.toLatin1());
        QVERIFY2(result->shownBy() != result, qPrintable(result->text()));
        const QRect drawn = OnPage(result->shownBy(), sheet);
        QCOMPARE(drawn.center().y(), OnPage(result, sheet).center().y());
        for (QLabel* caption : sheet->findChildren<QLabel*>()) {
            if (caption->metaObject() == &QLabel::staticMetaObject && !caption->property("wideResult").toBool() &&
                caption->isVisibleTo(sheet) && !caption->text().isEmpty())
                QVERIFY2(!OnPage(caption, sheet).intersects(drawn),
                         qPrintable(result->text() + " covers " + caption->objectName() + " " + caption->text()));
        }
        QVERIFY2(Problem(result, sheet).isEmpty(), qPrintable(Problem(result, sheet)));
    }

    // The wider box goes as soon as the text fits again.
    void widerBoxGoesWhenTheTextFits()
    {
        Window w;
        auto* r1 = w.find<ResultLabel>("Label79");
        w.form->PageControl1()->setCurrentIndex(7);
        Drive(w, "Edit15=50000");
        QCOMPARE(r1->text(), QStringLiteral("2500000.00"));
        QVERIFY(r1->shownBy() != r1);
        QCOMPARE(r1->shownBy()->text(), QStringLiteral("2500000.00"));
        QCOMPARE(r1->toolTip(), QStringLiteral("2500000.00"));
        Drive(w, "Edit15=2");
        QCOMPARE(r1->text(), QStringLiteral("100.00"));
        QCOMPARE(r1->shownBy(), r1);
        QVERIFY(r1->toolTip().isEmpty());
        QVERIFY(WideBoxes(w.form->PageControl1()->page(7)).isEmpty());
    }

    // A result is selectable text: it looks like a plain label of the same
    // face and colour, and Ctrl+C copies the selection, or the whole text
    // when nothing is selected.
    void resultsCopyWithoutChangingTheirLook()
    {
        Window w;
        auto* result = w.find<ResultLabel>("Label104");
        w.find<QLineEdit>("Edit18")->setText(QStringLiteral("1,5"));
        QCOMPARE(result->text(), QStringLiteral("123.52"));

        QLabel plain(result->text(), result->parentWidget());
        plain.setGeometry(result->geometry());
        plain.setAlignment(result->alignment());
        plain.setFont(result->font());
        plain.setStyleSheet(QStringLiteral("background-color: white; color: black;"));
        plain.show();
        QCOMPARE(result->grab().toImage(), plain.grab().toImage());
        plain.hide();

        QVERIFY(!(result->focusPolicy() & Qt::TabFocus));
        QTest::mouseClick(result, Qt::LeftButton);
        QApplication::clipboard()->clear();
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("123.52"));

        result->setSelection(4, 2);
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("52"));
    }

    void contextMenuCopies()
    {
        Window w;
        auto* result = w.find<ResultLabel>("Label104");
        w.find<QLineEdit>("Edit18")->setText(QStringLiteral("1"));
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
        QCOMPARE(items, (QStringList{"&Kopieren", "&Alles markieren"}));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("120.00"));
    }
};

PEG_GUI_TEST_MAIN(ResultsTest)
#include "results_test.moc"
