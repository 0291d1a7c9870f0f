// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears: every entry, list, radio group and result is
// named after the caption and unit beside it, names follow the units that a
// recalculation rewrites, a result reports the text it shows, and a page
// lists its controls row by row.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "gui_fixture.h"
#include "widgets/page_control.h"
#include "widgets/radio_group.h"
#include "widgets/result_label.h"

using peg::test::Window;

namespace {

QAccessibleInterface* Accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

QString NameOf(QWidget* w) { return Accessible(w)->text(QAccessible::Name); }

}  // namespace

class AccessTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAreNamedAfterCaptionAndUnit_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const char* rows[][2] = {
            {"Edit18", "U in V"},
            {"RadioGroup2", "U"},
            {"Edit19", "Widerstand in Ohm"},
            {"Label104", "U in dBµV"},
            {"Label106", "Leistung in W"},
            {"Label108", "Leistung in dBm"},
            {"RadioGroup3", "Berechnung mit"},
            {"Edit21", "Eingang in W"},
            {"Edit20", "Ausgang in W"},
            {"Label118", "Eingang in dBm"},
            {"Label113", "Ausgang in dBm"},
            {"Label120", "a in dB"},
            {"Edit22", "Pegel in dB"},
            {"Label125", "Leistung"},
            {"Label126", "Spannung"},
            {"Edit23", "Pegel in dBm"},
            {"Label130", "Leistung in W"},
            {"Label131", "Spannung an 50 Ohm in V"},
            {"Edit24", "Pegel in dBµV"},
            {"RadioGroup4", "Bereich"},
            {"Label136", "Spannung in V"},
            {"ComboBox1", "Kabeltyp"},
            {"ComboBox2", "Frequenz in MHz"},
            {"Edit1", "Länge in m"},
            {"Label6", "Dämpfung in dB"},
            {"Label139", "v"},
            {"Label140", "Kapazität in pF/m"},
            {"ComboBox3", "Frequenz in MHz"},
            {"Edit2", "Leistung in Watt"},
            {"ComboBox4", "Kabel"},
            {"Edit3", "Kabellänge in m"},
            {"Edit4", "Gewinn"},
            {"RadioGroup1", "Dipol oder isotrop"},
            {"Label21", "Kabeldämpfung in dB"},
            {"Label27", "Gewinn in dBi"},
            {"Label30", "EIRP in W"},
            {"Label12", "Sender in W"},
            {"Label17", "Sender in dBm"},
            {"Label13", "nach dem Kabel in W"},
            {"Label19", "nach dem Kabel in dBm"},
            {"Label23", "ERP in W"},
            {"Label25", "ERP in dBm"},
            {"Edit9", "Uv"},
            {"Edit10", "Ur"},
            {"Label29", "s"},
            {"Label56", "r"},
            {"Label57", "a in dB"},
            {"Edit11", "R in Ohm"},
            {"Edit12", "ZL in Ohm"},
            {"Label66", "s"},
            {"Label67", "r"},
            {"Label68", "a in dB"},
            {"Edit13", "r"},
            {"Label73", "s"},
            {"Label96", "a in dB"},
            {"Edit14", "s"},
            {"Label76", "r"},
            {"Label97", "a in dB"},
            {"Edit15", "s"},
            {"Edit16", "ZL in Ohm"},
            {"Label79", "R1 in Ohm"},
            {"Label80", "R2 in Ohm"},
            {"Edit17", "a in dB"},
            {"Label86", "s"},
            {"Label87", "r"},
            {"Edit5", "Feldstärke in V/m"},
            {"Label31", "Feldstärke in dBV/m"},
            {"Label32", "Feldstärke in A/m"},
            {"Label33", "Feldstärke in dBmA/m"},
            {"Edit6", "Feldstärke in A/m"},
            {"Label37", "Feldstärke in dBmA/m"},
            {"Label38", "Feldstärke in V/m"},
            {"Label39", "Feldstärke in dBV/m"},
            {"Edit7", "Feldstärke in dBV/m"},
            {"Label43", "Feldstärke in V/m"},
            {"Label44", "Feldstärke in A/m"},
            {"Label45", "Feldstärke in dBmA/m"},
            {"Edit8", "Feldstärke in dBmA/m"},
            {"Label49", "Feldstärke in A/m"},
            {"Label50", "Feldstärke in V/m"},
            {"Label51", "Feldstärke in dBV/m"},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
    }
    void controlsAreNamedAfterCaptionAndUnit()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        if (!shared_)
            shared_ = std::make_unique<Window>();
        QCOMPARE(NameOf(shared_->find(control.toLatin1())), name);
    }

    // No control a user can type into, pick from or read is left unnamed.
    void everyControlHasAName()
    {
        Window w;
        QStringList unnamed;
        for (QWidget* c : w.form->PageControl1()->findChildren<QWidget*>())
            if ((qobject_cast<QLineEdit*>(c) && c->objectName().startsWith(QLatin1String("Edit"))) ||
                qobject_cast<QComboBox*>(c) || qobject_cast<peg::RadioGroup*>(c) || qobject_cast<peg::ResultLabel*>(c))
                if (NameOf(c).isEmpty())
                    unnamed.append(c->objectName());
        QCOMPARE(unnamed, QStringList());
    }

    // A recalculation that rewrites a unit label renames what it qualifies.
    void namesFollowTheUnitsShown()
    {
        Window w;
        w.find<QLineEdit>("Edit18")->setText(QStringLiteral("1"));
        QCOMPARE(NameOf(w.find("Label106")), QStringLiteral("Leistung in mW"));
        w.find<peg::RadioGroup>("RadioGroup3")->button(1)->click();
        QCOMPARE(NameOf(w.find("Edit21")), QStringLiteral("Eingang in V"));
        QCOMPARE(NameOf(w.find("Label113")), QStringLiteral("Ausgang in dBµV"));
        w.find<QLineEdit>("Edit5")->setText(QStringLiteral("1"));
        QCOMPARE(NameOf(w.find("Label32")), QStringLiteral("Feldstärke in mA/m"));
        w.find<QLineEdit>("Edit23")->setText(QStringLiteral("91"));
        QCOMPARE(NameOf(w.find("Label130")), QStringLiteral("Leistung in > 1 Megawatt"));
    }

    // A result reports what it shows: as its value, and through the text
    // interface that screen readers read from.
    void resultsReportTheirText()
    {
        Window w;
        auto* result = w.find<peg::ResultLabel>("Label104");
        w.find<QLineEdit>("Edit18")->setText(QStringLiteral("1,5"));
        QAccessibleInterface* iface = Accessible(result);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("U in dBµV"));
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("123.52"));
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 6);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("123.52"));
        QVERIFY(iface->state().readOnly);

        // Also when the text is too wide for the box.
        w.find<QLineEdit>("Edit18")->setText(QStringLiteral("1E12"));
        QCOMPARE(Accessible(w.find("Label106"))->text(QAccessible::Value), w.find<QLabel>("Label106")->text());
        QCOMPARE(Accessible(w.find("Label106"))->text(QAccessible::Name), QStringLiteral("Leistung in kW"));
    }

    // A reader walks a group row by row, each row left to right: the entry
    // and the heading beside it, the results with their units, and so on.
    void groupsListTheirControlsRowByRow()
    {
        Window w;
        QAccessibleInterface* group = Accessible(w.find("GroupBox17"));
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("U --> dBµV, W, dBm"));
        QStringList order;
        for (int i = 0; i < group->childCount(); ++i) {
            QCOMPARE(group->indexOfChild(group->child(i)), i);
            order.append(group->child(i)->object()->objectName());
        }
        QCOMPARE(order, (QStringList{"Edit18", "Label102", "Label151", "Label104", "Label105", "Label106", "Label107",
                                     "RadioGroup2", "Label108", "Label109", "Label111", "Edit19", "Label103"}));
        QAccessibleInterface* page = Accessible(w.form->PageControl1()->page(0));
        QCOMPARE(page->text(QAccessible::Name), QStringLiteral("U --> dBµV, W, dBm "));
        QCOMPARE(page->child(0)->object(), w.find("GroupBox17"));
    }

    void cleanupTestCase() { shared_.reset(); }

private:
    std::unique_ptr<Window> shared_;
};

PEG_GUI_TEST_MAIN(AccessTest)
#include "access_test.moc"
