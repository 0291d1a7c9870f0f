// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in German, whatever the locale: the entries' context menu
// and the names of keys shown beside menu items.
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include "gui_fixture.h"

using peg::test::Window;

class GermanTest : public QObject {
    Q_OBJECT

private slots:
    // The menu a right click on an entry opens, item by item, with the keys.
    void anEntrysContextMenuIsGerman()
    {
        Window w;
        const std::unique_ptr<QMenu> menu(w.Find<QLineEdit>("Edit18")->createStandardContextMenu());
        QStringList items;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                items.append(action->text().remove(QLatin1Char('&')).replace(QLatin1Char('\t'), QLatin1Char('|')));
        QCOMPARE(items, (QStringList{"Rückgängig|Strg+Z", "Wiederherstellen|Strg+Y", "Ausschneiden|Strg+X",
                                     "Kopieren|Strg+C", "Einfügen|Strg+V", "Löschen", "Alles auswählen|Strg+A"}));
    }

    // Keys as a menu names them, in the results' menu and "Seite kopieren".
    void keysAreNamedInGerman_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("named");
        QTest::newRow("copy") << QKeySequence(QKeySequence::Copy) << "Strg+C";
        QTest::newRow("select all") << QKeySequence(QKeySequence::SelectAll) << "Strg+A";
        QTest::newRow("copy the page") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) << "Strg+Umschalt+C";
        QTest::newRow("help") << QKeySequence(Qt::Key_F1) << "F1";
        QTest::newRow("back") << QKeySequence(Qt::ALT | Qt::Key_Left) << "Alt+Links";
        QTest::newRow("to the end") << QKeySequence(Qt::CTRL | Qt::Key_End) << "Strg+Ende";
    }
    void keysAreNamedInGerman()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, named);
        QCOMPARE(keys.toString(QKeySequence::NativeText), named);
    }
};

PEG_GUI_TEST_MAIN(GermanTest)
#include "german_test.moc"
