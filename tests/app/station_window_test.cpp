// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Station (BEMFV)": its tables by keyboard and mouse, the detail
// that a selected row loads, a station saved and opened again, the question
// before unsaved changes are lost (also when the program closes) and the
// recovery copy offered after a crash. The figures compared are the
// window's own before and after a round trip; the calculator's figures are
// held against hand-worked ones in tests/calc/station_page_test.cpp.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>

#include "Unit1.h"
#include "calc/station/station_page.h"
#include "core/station_file.h"
#include "gui_fixture.h"
#include "sheets/tool_window.h"
#include "station_files.h"
#include "widgets/site_plan.h"

namespace {

QWidget* Open(peg::test::Window& w)
{
    w.form->OpenerOf(peg::kStationTable)->trigger();
    return w.form->WindowOf(peg::kStationTable);
}

void Run(QWidget* window, const char* action) { window->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }

void Type(peg::test::Window& w, const char* entry, const QString& text)
{
    auto* edit = w.Find<QLineEdit>(entry);
    edit->selectAll();
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

void ClickRow(QTableWidget* table, int row)
{
    const QRect cell = table->visualItemRect(table->item(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

QString Label(peg::test::Window& w, const char* name) { return w.Find<QLabel>(name)->text(); }

}  // namespace

class StationWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnANewStation()
    {
        peg::test::Window w;
        QWidget* window = Open(w);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Station (BEMFV) – neue Station[*]"));
        QVERIFY(!window->isWindowModified());
        QCOMPARE(w.Find<QTableWidget>("StationTable1")->rowCount(), 1);
        QCOMPARE(w.Find<QTableWidget>("StationTable2")->rowCount(), 1);
        // The new station's configuration row: 100 W on 80 m, 1.57 m (worked
        // by hand in tests/scenarios/StationForm.replay).
        QCOMPARE(w.Find<QTableWidget>("StationTable2")->item(0, 5)->text(), QStringLiteral("1,57 m"));
        QVERIFY(w.boxes.lines.isEmpty());
    }

    void rowsByKeyboardAndMouse()
    {
        peg::test::Window w;
        Open(w);
        auto* configurations = w.Find<QTableWidget>("StationTable2");
        auto* antennas = w.Find<QTableWidget>("StationTable1");
        configurations->setFocus();
        QTest::keyClick(configurations, Qt::Key_Insert);
        QCOMPARE(configurations->rowCount(), 2);
        QCOMPARE(configurations->currentRow(), 1);
        QTest::keyClick(configurations, Qt::Key_Delete);
        QCOMPARE(configurations->rowCount(), 1);
        QTest::mouseClick(w.Find<QPushButton>("StationCopyButton2"), Qt::LeftButton);
        QCOMPARE(configurations->rowCount(), 2);
        QCOMPARE(configurations->item(1, 2)->text(), QStringLiteral("100 W"));
        // An antenna copied takes its two configurations along.
        QTest::mouseClick(w.Find<QPushButton>("StationCopyButton1"), Qt::LeftButton);
        QCOMPARE(antennas->rowCount(), 2);
        QCOMPARE(configurations->rowCount(), 4);
        QCOMPARE(antennas->currentRow(), 1);
        QCOMPARE(configurations->item(3, 0)->text(), antennas->item(1, 0)->text());
        // Removed, it takes them away again.
        antennas->setFocus();
        QTest::keyClick(antennas, Qt::Key_Delete);
        QCOMPARE(antennas->rowCount(), 1);
        QCOMPARE(configurations->rowCount(), 2);
        QTest::mouseClick(w.Find<QPushButton>("StationAddButton1"), Qt::LeftButton);
        QCOMPARE(antennas->rowCount(), 2);
        QCOMPARE(antennas->item(1, 0)->text(), QStringLiteral("Antenne 2"));
        // A configuration moved onto the new antenna: its row and zone follow.
        ClickRow(configurations, 1);
        auto* onto = w.Find<QComboBox>("StationAntennaList");
        QCOMPARE(onto->count(), 2);
        QCOMPARE(onto->currentIndex(), 0);
        onto->setCurrentIndex(1);
        emit onto->activated(1);
        QCOMPARE(configurations->item(1, 0)->text(), QStringLiteral("Antenne 2"));
        QCOMPARE(antennas->currentRow(), 1);
        QCOMPARE(antennas->item(1, 5)->text(), QStringLiteral("1,57 m"));
    }

    void selectionLoadsTheDetail()
    {
        peg::test::Window w;
        Open(w);
        auto* configurations = w.Find<QTableWidget>("StationTable2");
        QTest::mouseClick(w.Find<QPushButton>("StationAddButton2"), Qt::LeftButton);
        Type(w, "StationEdit2", QStringLiteral("400"));
        // Four times the power, twice the distance: 3.14 m.
        QCOMPARE(Label(w, "StationLabel15"), QStringLiteral("3,14"));
        ClickRow(configurations, 0);
        QCOMPARE(w.Find<QLineEdit>("StationEdit2")->text(), QStringLiteral("100"));
        QCOMPARE(Label(w, "StationLabel15"), QStringLiteral("1,57"));
        ClickRow(configurations, 1);
        QCOMPARE(w.Find<QLineEdit>("StationEdit2")->text(), QStringLiteral("400"));
        QCOMPARE(Label(w, "StationLabel15"), QStringLiteral("3,14"));
        // The antenna's zone is the larger of its two.
        QCOMPARE(Label(w, "StationLabel23"), QStringLiteral("3,14"));
        QCOMPARE(w.Find<QTableWidget>("StationTable1")->item(0, 5)->text(), QStringLiteral("3,14 m"));
    }

    void savedAndOpenedAgainShowsTheSameFigures()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("dl1abc.station.json"));
        QStringList shown;
        {
            peg::test::Window w;
            QWidget* window = Open(w);
            Type(w, "StationEdit15", QStringLiteral("DL1ABC"));
            Type(w, "StationEdit6", QStringLiteral("2.5"));
            Type(w, "StationEdit1", QStringLiteral("3.65"));
            QTest::mouseClick(w.Find<QPushButton>("StationAddButton2"), Qt::LeftButton);
            Type(w, "StationEdit2", QStringLiteral("50"));
            QVERIFY(window->isWindowModified());
            w.boxes.files = {path};
            Run(window, "StationSave1");
            QVERIFY(!window->isWindowModified());
            QCOMPARE(window->windowTitle(), QStringLiteral("Station (BEMFV) – dl1abc.station.json[*]"));
            QVERIFY(QFile::exists(path));
            for (int row = 0; row < 2; ++row) {
                ClickRow(w.Find<QTableWidget>("StationTable2"), row);
                for (const char* label : {"StationLabel5", "StationLabel15", "StationLabel19", "StationLabel23"})
                    shown << Label(w, label);
            }
        }
        peg::test::Window w;
        QWidget* window = Open(w);
        w.boxes.files = {path};
        Run(window, "StationOpen1");
        QCOMPARE(w.Find<QLineEdit>("StationEdit15")->text(), QStringLiteral("DL1ABC"));
        QCOMPARE(w.Find<QLineEdit>("StationEdit6")->text(), QStringLiteral("2,5"));
        QStringList again;
        for (int row = 0; row < 2; ++row) {
            ClickRow(w.Find<QTableWidget>("StationTable2"), row);
            for (const char* label : {"StationLabel5", "StationLabel15", "StationLabel19", "StationLabel23"})
                again << Label(w, label);
        }
        QCOMPARE(again, shown);
        QVERIFY(!window->isWindowModified());
        QCOMPARE(peg::RecentStations(), QStringList());  // nothing kept while the memory is off
    }

    // Another program changed the file since it was opened: saving over it
    // asks first, and "Abbrechen" leaves that program's bytes.
    void changedOnDiskAsksBeforeOverwriting_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("overwritten");
        QTest::newRow("Überschreiben") << 0 << true;
        QTest::newRow("Abbrechen") << 1 << false;
    }
    void changedOnDiskAsksBeforeOverwriting()
    {
        QFETCH(int, answer);
        QFETCH(bool, overwritten);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("s.station.json"));
        peg::test::Window w;
        QWidget* window = Open(w);
        w.boxes.files = {path};
        Run(window, "StationSaveAs1");
        QVERIFY(QFile::exists(path));
        // The other program's version: the same station with another call sign.
        peg::Station other = peg::NewStation();
        other.callSign = "DK0XY";
        const std::string bytes = peg::WriteStationFile(other);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes.data(), qint64(bytes.size()));
        }
        Type(w, "StationEdit2", QStringLiteral("50"));
        w.boxes.lines.clear();
        w.boxes.answers = {answer};
        Run(window, "StationSave1");
        const QString asked = w.boxes.lines.value(0);
        const QString start = QStringLiteral("question ") + peg::JsonString(QStringLiteral("Station (BEMFV)")) +
                              QStringLiteral(" ") + peg::JsonString(QStringLiteral("„s.station.json“"));
        QVERIFY2(asked.startsWith(start.chopped(1)), qPrintable(asked));
        const QString buttons = QStringLiteral("[") + peg::JsonString(QStringLiteral("Überschreiben")) +
                                QStringLiteral(" ") + peg::JsonString(QStringLiteral("Abbrechen")) +
                                QStringLiteral("]");
        QVERIFY2(asked.endsWith(buttons), qPrintable(asked));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const peg::StationFileRead read = peg::ReadStationFile(file.readAll().toStdString());
        QVERIFY(!read.error);
        QCOMPARE(read.station.callSign, overwritten ? std::string() : std::string("DK0XY"));
        QCOMPARE(window->isWindowModified(), !overwritten);
    }

    void closingAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Speichern") << 0 << true << true;
        QTest::newRow("Verwerfen") << 1 << true << false;
        QTest::newRow("Abbrechen") << 2 << false << false;
    }
    void closingAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("s.station.json"));
        peg::test::Window w;
        QWidget* window = Open(w);
        Type(w, "StationEdit2", QStringLiteral("750"));
        w.boxes.lines.clear();
        w.boxes.answers = {answer};
        w.boxes.files = {path};
        window->close();
        QCOMPARE(w.boxes.lines.value(0),
                 QStringLiteral(R"x(question "Station (BEMFV)" "Die Station „neue Station“ hat ungespeicherte )x"
                                R"x(Änderungen." ["Speichern" "Verwerfen" "Abbrechen"])x"));
        QCOMPARE(window->isVisible(), !closed);
        QCOMPARE(QFile::exists(path), saved);
        // Kept on "Abbrechen"; saved or discarded, the window is clean.
        QCOMPARE(window->isWindowModified(), !closed);
        QCOMPARE(w.Find<QLineEdit>("StationEdit2")->text(),
                 closed && !saved ? QStringLiteral("100") : QStringLiteral("750"));
    }

    void abbrechenStopsTheProgramClosing()
    {
        peg::test::Window w;
        QWidget* window = Open(w);
        Type(w, "StationEdit2", QStringLiteral("750"));
        w.form->show();
        w.boxes.answers = {2};
        QVERIFY(!w.form->close());
        QVERIFY(w.form->isVisible());
        QVERIFY(window->isWindowModified());
        w.boxes.answers = {1};
        QVERIFY(w.form->close());
        QVERIFY(!window->isWindowModified());
    }

    // The safety window's inputs become a configuration of the station: the
    // same figures in both windows.
    void takenOverFromTheSafetyWindow_data()
    {
        QTest::addColumn<int>("antenna");
        QTest::addColumn<int>("antennas");
        QTest::newRow("onto Antenne 1") << 0 << 1;
        QTest::newRow("onto a new antenna") << 1 << 2;
    }
    void takenOverFromTheSafetyWindow()
    {
        QFETCH(int, antenna);
        QFETCH(int, antennas);
        peg::test::Window w;
        w.form->OpenerOf(peg::kSafetyTable)->trigger();
        Type(w, "SafetyEdit1", QStringLiteral("7.1"));
        Type(w, "SafetyEdit2", QStringLiteral("400"));
        Type(w, "SafetyEdit5", QStringLiteral("3"));
        w.Find<QComboBox>("SafetyComboBox2")->setCurrentIndex(peg::kFirstTableCable);
        Type(w, "SafetyEdit3", QStringLiteral("25"));
        w.boxes.lines.clear();
        w.boxes.answers = {antenna};
        // The gain goes with a new antenna only; onto Antenne 1 it is 0 dBd
        // there, so the figures agree only for a new antenna.
        QTest::mouseClick(w.Find<QPushButton>("SafetyStationButton"), Qt::LeftButton);
        QCOMPARE(w.boxes.lines.value(0),
                 QStringLiteral(R"x(choose "Station (BEMFV)" "Auf welche Antenne?" ["Antenne 1" "neue Antenne"])x"));
        QWidget* station = w.form->WindowOf(peg::kStationTable);
        QVERIFY(station && station->isVisible());
        QCOMPARE(w.Find<QTableWidget>("StationTable1")->rowCount(), antennas);
        QCOMPARE(w.Find<QTableWidget>("StationTable2")->rowCount(), 2);
        QCOMPARE(w.Find<QTableWidget>("StationTable2")->currentRow(), 1);
        QCOMPARE(w.Find<QLineEdit>("StationEdit1")->text(), QStringLiteral("7,1"));
        QCOMPARE(w.Find<QLineEdit>("StationEdit3")->text(), QStringLiteral("25"));
        QVERIFY(station->isWindowModified());
        if (antennas == 2) {
            for (const auto& [safety, own] :
                 {std::pair{"SafetyLabel1", "StationLabel1"}, std::pair{"SafetyLabel5", "StationLabel5"},
                  std::pair{"SafetyLabel15", "StationLabel15"}})
                QCOMPARE(Label(w, own), Label(w, safety));
        }
    }

    // The documents from the window's menu hold what the window shows; a
    // PDF that cannot be written is named in a box. 400 W into the dipole
    // (2.15 dBi) on 80 m: EIRP 400 · 10^0.215 = 656.2 W, and at the top edge
    // d = √(30 Ω · 656.2 W) / (87/√3.8 V/m) = 3.14 m.
    void documentsFromTheMenu()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("unterlagen.pdf"));
        peg::test::Window w;
        QWidget* window = Open(w);
        Type(w, "StationEdit15", QStringLiteral("DL1ABC"));
        Type(w, "StationEdit2", QStringLiteral("400"));
        QCOMPARE(Label(w, "StationLabel15"), QStringLiteral("3,14"));
        w.boxes.files = {pdf};
        Run(window, "StationPdf1");
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString content = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(content.contains(QStringLiteral("DL1ABC")), qPrintable(content.left(400)));
        QVERIFY2(content.contains(QStringLiteral("3,14")), qPrintable(content.left(400)));

        const int before = int(w.boxes.lines.size());
        w.boxes.files = {folder.filePath(QStringLiteral("fehlt/unterlagen.pdf"))};
        Run(window, "StationPdf1");
        QCOMPARE(int(w.boxes.lines.size()), before + 2);  // the file dialog, then the box
        QCOMPARE(w.boxes.lines.value(before), QStringLiteral(R"(file "Unterlagen als PDF speichern")"));
        QVERIFY2(w.boxes.lines.last().startsWith(QStringLiteral(R"x(box "Station (BEMFV)")x")),
                 qPrintable(w.boxes.lines.last()));
    }

    // The plan view and the check follow each keystroke. The dipole, 100 W
    // on 80 m, has a zone of 1.5719 m; at (10, 5) in the rectangle 20 m by
    // 15 m it ends 5 − 1.5719 = 3.43 m before side 1; at x = 19 it is 1 m from
    // side 2 and crosses there. A PDF written after the move says so.
    void planAndCheckFollowTheTyping()
    {
        QTemporaryDir folder;
        peg::test::Window w;
        QWidget* window = Open(w);
        auto* view = w.Find<peg::SitePlanView>("StationPlanView");
        QVERIFY(view->Scene().area.isEmpty());
        Type(w, "StationEdit13", QStringLiteral("10"));
        Type(w, "StationEdit14", QStringLiteral("5"));
        Type(w, "StationEdit21", QStringLiteral("0; 0 / 20; 0 / 20; 15 / 0; 15"));
        QCOMPARE(view->Scene().area, QPolygonF({QPointF(0, 0), QPointF(20, 0), QPointF(20, 15), QPointF(0, 15)}));
        QCOMPARE(view->Scene().zones.size(), std::size_t{1});
        QVERIFY(std::abs(view->Scene().zones[0].radius - 1.5719) < 1e-4);
        QCOMPARE(view->Scene().zones[0].verdict, QStringLiteral("in der Draufsicht innerhalb"));
        QCOMPARE(Label(w, "StationLabel30"), QStringLiteral("in der Draufsicht innerhalb, 3,43 m vom Rand (Seite 1)"));

        Type(w, "StationEdit13", QStringLiteral("19"));
        QCOMPARE(view->Scene().antennas.at(0).at, QPointF(19, 5));
        QCOMPARE(view->Scene().zones[0].verdict, QStringLiteral("kreuzt die Grenze: Seitenansichten nötig"));
        QCOMPARE(Label(w, "StationLabel29"), QStringLiteral("Seitenansichten nötig"));
        const QString pdf = folder.filePath(QStringLiteral("unterlagen.pdf"));
        w.boxes.files = {pdf};
        Run(window, "StationPdf1");
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString content = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(content.contains(QStringLiteral("Seitenansichten sind nötig")), qPrintable(content.left(600)));

        // A neighbouring plot, drawn with its use.
        QTest::mouseClick(w.Find<QPushButton>("StationAddButton4"), Qt::LeftButton);
        Type(w, "StationEdit22", QStringLiteral("Garten"));
        Type(w, "StationEdit23", QStringLiteral("20; 0 / 30; 0 / 30; 15 / 20; 15"));
        QCOMPARE(view->Scene().neighbours.size(), std::size_t{1});
        QCOMPARE(view->Scene().neighbours[0].use, QStringLiteral("Garten"));
        QCOMPARE(w.Find<QTableWidget>("StationTable4")->item(0, 1)->text(),
                 QStringLiteral("20; 0 / 30; 0 / 30; 15 / 20; 15"));

        // An outline crossing itself is refused by the check, with its sides.
        Type(w, "StationEdit21", QStringLiteral("0; 0 / 20; 15 / 20; 0 / 0; 15"));
        QCOMPARE(Label(w, "StationLabel29"), QStringLiteral("Die Grenze kreuzt sich selbst: Seite 1 und Seite 3."));
        QVERIFY(view->Scene().checkSummary.contains(QStringLiteral("Seite 1 und Seite 3")));
    }

    // The configurations as CSV from the menu: the very bytes that
    // `pegulator-calc station FILE --csv --komma` gives for the saved
    // station. The new dipole: EIRP 100 W · 10^0.215 = 164.1 W, d = 1.57 m.
    void csvFromTheMenuIsTheCommandsCsv()
    {
        QTemporaryDir folder;
        const QString station = folder.filePath(QStringLiteral("s.station.json"));
        const QString csv = folder.filePath(QStringLiteral("s"));
        peg::test::Window w;
        QWidget* window = Open(w);
        w.boxes.files = {station};
        Run(window, "StationSave1");
        w.boxes.files = {csv};
        Run(window, "StationCsv1");
        QFile file(csv + QStringLiteral(".csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QProcess calc;
        calc.start(QStringLiteral(PEG_CALC),
                   {QStringLiteral("station"), station, QStringLiteral("--csv"), QStringLiteral("--komma")});
        QVERIFY(calc.waitForFinished(60000));
        QCOMPARE(bytes, calc.readAllStandardOutput());
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 3);  // the head, one configuration, nothing after the last line feed
        const QList<QByteArray> fields = lines[1].split(';');
        QCOMPARE(fields.value(8), QByteArray("164,1"));
        QCOMPARE(fields.value(18), QByteArray("1,57"));
    }

    // A station the file could not hold (a text longer than the reader
    // takes, more corners than an outline has) is not written: the box says
    // why, the window keeps the changes, and the file on disk stays.
    void aStationNoFileHoldsIsNotSaved_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");
        QTest::newRow("address") << QStringLiteral("StationEdit17")
                                 << QString(int(peg::kStationTextLimit) + 1, QLatin1Char('a'))
                                 << QStringLiteral("nicht wieder öffnen");
        QString corners;
        for (int i = 0; i <= int(peg::kOutlineCornersLimit); ++i)
            corners += QStringLiteral("%1; %2 / ").arg(i).arg(i % 2);
        QTest::newRow("corners") << QStringLiteral("StationEdit21") << corners
                                 << QStringLiteral("mehr als %1 Ecken").arg(peg::kOutlineCornersLimit);
    }

    void aStationNoFileHoldsIsNotSaved()
    {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(QString, why);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("station.json"));
        peg::test::Window w;
        QWidget* window = Open(w);
        w.boxes.files = {path};
        Run(window, "StationSave1");
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray before = saved.readAll();
        saved.close();
        w.Find<QLineEdit>(entry.toLatin1())->setText(text);
        const int shown = int(w.boxes.lines.size());
        Run(window, "StationSave1");
        QCOMPARE(int(w.boxes.lines.size()), shown + 1);
        QVERIFY2(w.boxes.lines.last().contains(QStringLiteral("nicht wieder öffnen")),
                 qPrintable(w.boxes.lines.last()));
        QVERIFY2(w.boxes.lines.last().contains(why), qPrintable(w.boxes.lines.last()));
        QVERIFY(window->isWindowModified());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), before);
    }

    void recoveryOfferedAfterACrash()
    {
        {
            peg::test::Window crashed;
            crashed.keepRecovery = true;
            QWidget* window = Open(crashed);
            Type(crashed, "StationEdit2", QStringLiteral("400"));
            window->findChild<peg::StationRecovery*>()->Flush();
            // The window goes without a save or a discard, as in a crash.
        }
        // Its copy, as another run that ended would have left it: a copy
        // named with this run's process id is this run's own.
        const QDir folder(peg::StationRecovery::Folder());
        const QString own = QStringLiteral("station-%1-").arg(QCoreApplication::applicationPid());
        for (const QString& name : folder.entryList({own + QStringLiteral("*.json")}, QDir::Files))
            QVERIFY(QFile::rename(folder.filePath(name),
                                  folder.filePath(QStringLiteral("station-0-") + name.mid(own.size()))));
        QCOMPARE(peg::StationRecovery::LeftBehind().size(), std::size_t{1});
        peg::test::Window w;
        w.boxes.answers = {0};
        QWidget* window = Open(w);
        QCOMPARE(
            w.boxes.lines.value(0),
            QStringLiteral(R"x(question "Station (BEMFV)" "Von einem früheren Lauf sind ungespeicherte )x"
                           R"x(Änderungen an „neue Station“ übrig." ["Wiederherstellen" "Verwerfen" "Abbrechen"])x"));
        QCOMPARE(w.Find<QLineEdit>("StationEdit2")->text(), QStringLiteral("400"));
        QCOMPARE(Label(w, "StationLabel15"), QStringLiteral("3,14"));
        QVERIFY(window->isWindowModified());
        // Taken over: the old copy is gone, the window's own stands in its place.
        QVERIFY(peg::StationRecovery::LeftBehind().empty());
    }
};

// The user's data and settings are never touched: a data and a settings
// folder of the run's own, whatever the environment says.
int main(int argc, char** argv)
{
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);
    StationWindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "station_window_test.moc"
