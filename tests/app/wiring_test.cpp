// SPDX-License-Identifier: GPL-3.0-or-later
// Which input runs which recalculation: the page tables, from which the
// window and every rig wire their pages, and the real window, each against
// the list written down by hand in page_list.h.
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "calc/pages.h"
#include "gui_fixture.h"
#include "page_list.h"

using peg::test::HandPage;
using peg::test::HandRecalculation;
using peg::test::kPageList;
using peg::test::Window;

namespace {

QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

QStringList Names(const std::vector<const char*>& names)
{
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return list;
}

// An input set to a value every recalculation of its page takes without a
// fault or a warning, and changed to another such value: lists and radio
// groups to another item, entries to another number (the SWR page's Ur stays
// below Uv, its r within -1 ... +1).
QString Valued(const QString& input, bool changed)
{
    if (input.startsWith(QLatin1String("ComboBox")))
        return input + (changed ? "#2" : "#1");
    if (input.startsWith(QLatin1String("RadioGroup")))
        return input + (changed ? "#0" : "#1");
    static const std::map<QString, std::pair<const char*, const char*>> kSpecial = {
        {"Edit9", {"2", "3"}}, {"Edit10", {"1", "0,5"}}, {"Edit13", {"0,5", "0,25"}}};
    const auto special = kSpecial.find(input);
    const auto [start, other] = special != kSpecial.end() ? special->second : std::pair{"2", "3"};
    return input + '=' + (changed ? other : start);
}

}  // namespace

class WiringTest : public QObject {
    Q_OBJECT

private slots:
    // The tables list the same pages in the same order, each with the same
    // recalculations run by the same inputs, all of them controls of the page.
    void tablesFollowTheList()
    {
        QCOMPARE(peg::kPageTables.size(), kPageList.size());
        for (std::size_t p = 0; p < kPageList.size(); ++p) {
            const peg::PageTable& table = *peg::kPageTables[p];
            const HandPage& page = kPageList[p];
            QCOMPARE(QString::fromLatin1(table.form), QString::fromLatin1(page.form));
            QCOMPARE(table.recalculations.size(), page.recalculations.size());
            QStringList controls;
            for (const char* control : table.controls)
                controls << QString::fromLatin1(control);
            for (std::size_t r = 0; r < page.recalculations.size(); ++r) {
                const peg::Recalculation& recalculation = table.recalculations[r];
                const HandRecalculation& hand = page.recalculations[r];
                QCOMPARE(QString::fromLatin1(recalculation.name), QString::fromLatin1(hand.name));
                QStringList inputs;
                for (const peg::PageInput& input : recalculation.Inputs())
                    inputs << QString::fromLatin1(input.name);
                QCOMPARE(Sorted(inputs), Sorted(Names(hand.inputs)));
                for (const QString& input : inputs)
                    QVERIFY2(controls.contains(input), qPrintable(input));
                QVERIFY2(controls.contains(QString::fromLatin1(hand.result)), hand.result);
            }
        }
    }

    // Every result of a table stands on its page; a unit the recalculation
    // writes has a label of its own on the page, which starts with one of the
    // units the table names; each recalculation's result in the list is one
    // of the table's results.
    void resultsStandOnTheirPage()
    {
        Window w;
        for (std::size_t p = 0; p < kPageList.size(); ++p) {
            const peg::PageTable& table = *peg::kPageTables[p];
            auto* page = w.Find<QWidget>(table.form);
            QStringList labels;
            for (const peg::PageResult& result : table.results) {
                const QString label = QString::fromLatin1(result.label);
                labels << label;
                QVERIFY2(page->findChild<QWidget*>(label), qPrintable(label));
                QVERIFY2(*result.caption != '\0', qPrintable(label));
                const QString unitLabel = QString::fromLatin1(result.unitLabel);
                if (unitLabel.isEmpty())
                    continue;
                QCOMPARE(QString::fromUtf8(result.unit), QString());
                auto* unit = page->findChild<QLabel*>(unitLabel);
                QVERIFY2(unit, qPrintable(unitLabel));
                const QStringList units =
                    QString::fromUtf8(result.units).split(QRegularExpression(QStringLiteral(",? oder |, |; ")));
                QVERIFY2(units.contains(unit->text()), qPrintable(unitLabel + QStringLiteral(": ") + unit->text()));
            }
            for (const HandRecalculation& recalculation : kPageList[p].recalculations)
                QVERIFY2(labels.contains(QString::fromLatin1(recalculation.result)), recalculation.result);
        }
    }

    void inputRunsExactlyItsRecalculations_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("input");
        for (std::size_t p = 0; p < kPageList.size(); ++p) {
            QStringList inputs;
            for (const HandRecalculation& recalculation : kPageList[p].recalculations)
                inputs << Names(recalculation.inputs);
            for (const QString& input : inputs)
                QTest::newRow(qPrintable(input)) << int(p) << input;
        }
    }
    // With every input of the page valid and every listed result emptied, a
    // change of the input fills the results of its own recalculations and
    // leaves those of the others empty.
    void inputRunsExactlyItsRecalculations()
    {
        QFETCH(int, page);
        QFETCH(QString, input);
        const HandPage& hand = kPageList[std::size_t(page)];
        Window w;
        QStringList start;
        for (const HandRecalculation& recalculation : hand.recalculations)
            for (const char* name : recalculation.inputs)
                start << Valued(QString::fromLatin1(name), false);
        peg::test::Turn(w, page, start);
        for (const HandRecalculation& recalculation : hand.recalculations)
            w.Find<QLabel>(recalculation.result)->setText(QString());

        peg::test::Drive(w, Valued(input, true));

        for (const HandRecalculation& recalculation : hand.recalculations) {
            const bool runs = Names(recalculation.inputs).contains(input);
            const QString shown = w.Find<QLabel>(recalculation.result)->text();
            QVERIFY2(shown.isEmpty() != runs, qPrintable(QStringLiteral("%1 %2 (%3: \"%4\")")
                                                             .arg(QString::fromLatin1(recalculation.name))
                                                             .arg(runs ? "did not run" : "ran")
                                                             .arg(QString::fromLatin1(recalculation.result))
                                                             .arg(shown)));
        }
        QCOMPARE(w.boxes.lines, QStringList());
    }
};

QTEST_MAIN(WiringTest)
#include "wiring_test.moc"
