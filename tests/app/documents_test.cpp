// SPDX-License-Identifier: GPL-3.0-or-later
// The station's documents read back as a reader gets them: the PDF's text
// through pdftotext, its plan page as pixels through pdftoppm, the print
// path on Qt's PDF printer through the print plugin, and the plan view's
// drawing. The expected figures are those of stations/figures.py (worked
// with mpmath, apart from the program) for the two-antenna station.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/station/site_check.h"
#include "calc/station/station.h"
#include "calc/station/station_report.h"
#include "core/copy_text.h"
#include "core/separator.h"
#include "core/station_file.h"
#include "station_documents.h"
#include "station_print.h"
#include "widgets/site_plan.h"

namespace {

peg::Station ReadStation(const char* name)
{
    QFile file(QStringLiteral(PEG_STATIONS_DIR "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", name);
    peg::StationFileRead read = peg::ReadStationFile(file.readAll().toStdString());
    if (read.error)
        qFatal("%s: %s", name, read.error->c_str());
    return read.station;
}

// What a poppler tool prints; empty, and the test failed, where it did not run.
QByteArray Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return process.readAllStandardOutput();
}

int PageCount(const QString& pdf)
{
    for (const QByteArray& line : Run(QStringLiteral("pdfinfo"), {pdf}).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// The text of one page (or all, n = 0) in the order it was painted, its
// white space made single blanks, so that a wrapped line reads on.
QString PageText(const QString& pdf, int n = 0)
{
    QStringList arguments = {QStringLiteral("-raw")};
    if (n > 0)
        arguments << QStringLiteral("-f") << QString::number(n) << QStringLiteral("-l") << QString::number(n);
    arguments << pdf << QStringLiteral("-");
    return QString::fromUtf8(Run(QStringLiteral("pdftotext"), arguments)).simplified();
}

QString Local(const std::string& text)
{
    return QString::fromStdString(peg::CopyText(text, text, peg::DecimalSeparator()));
}

// A station of `antennas` antennas side by side, three bands each.
peg::Station ManyAntennas(int antennas)
{
    peg::Station station = ReadStation("plan.json");
    station.antennas.clear();
    station.configurations.clear();
    station.simultaneous.clear();
    for (int i = 0; i < antennas; ++i) {
        peg::StationAntenna antenna;
        antenna.name = "Antenne " + std::to_string(i + 1);
        antenna.gain = {"2", false};
        antenna.x = {std::to_string(i % 5 * 3), false};
        antenna.y = {std::to_string(i / 5 * 3 - 4), false};
        station.antennas.push_back(antenna);
        for (const char* band : {"20 m", "2 m", "70 cm"}) {
            peg::StationConfiguration c;
            c.antenna = antenna.name;
            c.band = band;
            c.watts = {"10", false};
            station.configurations.push_back(c);
        }
    }
    return station;
}

// The pixels of a colour, to within `tolerance` in each channel.
bool Near(QRgb pixel, QRgb colour, int tolerance)
{
    return std::abs(qRed(pixel) - qRed(colour)) <= tolerance && std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

std::size_t Index(const QImage& image, int x, int y)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) + static_cast<std::size_t>(x);
}

// The largest group of pixels of a colour that touch each other: a
// circle's line, apart from the legend's small sign of it.
QRect LargestPatch(const QImage& image, QRgb colour, int tolerance)
{
    std::vector<int> seen(static_cast<std::size_t>(image.width() * image.height()), 0);
    QRect best;
    std::vector<QPoint> stack;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (seen[Index(image, x, y)] != 0 || !Near(image.pixel(x, y), colour, tolerance))
                continue;
            QRect patch(x, y, 1, 1);
            stack.assign(1, QPoint(x, y));
            seen[Index(image, x, y)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                patch = patch.united(QRect(p, QSize(1, 1)));
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (!image.rect().contains(q))
                            continue;
                        int& mark = seen[Index(image, q.x(), q.y())];
                        if (mark == 0 && Near(image.pixel(q), colour, tolerance)) {
                            mark = 1;
                            stack.push_back(q);
                        }
                    }
            }
            if (patch.width() * patch.height() > best.width() * best.height())
                best = patch;
        }
    return best;
}

// The distance between the middles of the first and the last run of a
// colour along row y (or column x), in pixels: a circle's diameter measured
// at the middle of its line.
double AcrossLine(const QImage& image, QRgb colour, int tolerance, int at, bool row)
{
    const int length = row ? image.width() : image.height();
    std::vector<int> hits;
    for (int i = 0; i < length; ++i)
        if (Near(row ? image.pixel(i, at) : image.pixel(at, i), colour, tolerance))
            hits.push_back(i);
    if (hits.empty())
        return 0;
    // The first run and the last run.
    std::size_t firstEnd = 0;
    while (firstEnd + 1 < hits.size() && hits[firstEnd + 1] == hits[firstEnd] + 1)
        ++firstEnd;
    std::size_t lastStart = hits.size() - 1;
    while (lastStart > 0 && hits[lastStart - 1] == hits[lastStart] - 1)
        --lastStart;
    const double first = 0.5 * (hits.front() + hits[firstEnd]);
    const double last = 0.5 * (hits[lastStart] + hits.back());
    return last - first;
}

// The longest run of near-black pixels along any row: the scale bar's edge.
int LongestBlackRun(const QImage& image)
{
    int best = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = qGray(image.pixel(x, y)) < 80 ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

constexpr QRgb kYagiColour = qRgb(200, 30, 30);   // the second antenna's zone
constexpr QRgb kDipoleColour = qRgb(0, 90, 200);  // the first's

}  // namespace

class DocumentsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        peg::SetDecimalSeparator(",");
        QVERIFY2(dir_.isValid(), "no temporary folder");
        pdf_ = dir_.filePath(QStringLiteral("plan.pdf"));
        const std::optional<QString> failed = peg::WriteStationPdf(ReadStation("plan.json"), pdf_);
        QVERIFY2(!failed, failed ? qPrintable(*failed) : "");
        pages_ = PageCount(pdf_);
        QVERIFY2(pages_ > 0, "pdfinfo (poppler-utils, scripts/deps.sh) read no pages");
    }

    // Every figure the report has, with the German separator, and the
    // figures worked out by hand in stations/figures.py.
    void everyFigureIsThere()
    {
        const QString text = PageText(pdf_);
        const peg::Station station = ReadStation("plan.json");
        const peg::StationResult result = peg::ComputeStation(station);
        const peg::StationReport report = peg::ReportStation(station, result);
        std::vector<const peg::StationSection*> sections;
        for (const auto* list : {&report.configurations, &report.antennas, &report.groups})
            for (const peg::StationSection& s : *list)
                sections.push_back(&s);
        sections.push_back(&report.site);
        for (const peg::StationSection* s : sections)
            for (const peg::StationFigure& f : s->figures)
                QVERIFY2(text.contains(Local(f.text)), qPrintable(QString::fromStdString(s->title + ": " + f.key)));
        for (const char* figure :
             {"130,3 W", "79,4", "65,2", "39,7", "44,63", "0,192", "32,42", "0,101", "891,3 W", "543,3", "445,6",
              "271,6", "28,51", "0,077", "354,0 W", "215,8", "4,13", "4,20", "3,61", "3,56", "1,81", "12,56", "6,63",
              "0,33", "0,11", "1,12 m", "4,22 m", "1021,6 W",
              // The worked lines of configuration 1, its figures put in.
              "EIRP = 100 W · 10^((2,15 dBi − 1,0 dB)/10) = 130,3 W", "d_E = √(30 Ω · 65,2 W) / 44,63 V/m = 0,99 m",
              "d_H = √(30 Ω · 65,2 W) / (377 Ω · 0,192 A/m) = 0,61 m", "in der Draufsicht innerhalb",
              "Lizenzklasse: Klasse E"})
            QVERIFY2(text.contains(QString::fromUtf8(figure)), figure);
        QVERIFY(!text.contains(QStringLiteral("130.3")));
    }

    // Each page says which of how many it is, and the cover's list of
    // components adds up to the pages each component's footer claims.
    void pagesAreNumberedAndListed()
    {
        std::map<QString, int> footers;
        const QStringList components = {QStringLiteral("Deckblatt"), QStringLiteral("Konfigurationen"),
                                        QStringLiteral("Berechnung"), QStringLiteral("Schutzzonen und Standort"),
                                        QStringLiteral("Lageplan")};
        for (int n = 1; n <= pages_; ++n) {
            const QString page = PageText(pdf_, n);
            QVERIFY2(page.contains(QStringLiteral("Seite %1 von %2").arg(n).arg(pages_)), qPrintable(page.left(80)));
            // The footer's component name closes the page, before its number.
            for (const QString& component : components)
                if (page.endsWith(component + QStringLiteral(" Seite %1 von %2").arg(n).arg(pages_)))
                    ++footers[component];
        }
        const QString cover = PageText(pdf_, 1);
        int listed = 0;
        for (const QString& component : components) {
            QVERIFY2(footers[component] > 0, qPrintable(component));
            const QString entry =
                QStringLiteral("%1: %2 %3")
                    .arg(component)
                    .arg(footers[component])
                    .arg(footers[component] == 1 ? QStringLiteral("Seite") : QStringLiteral("Seiten"));
            QVERIFY2(cover.contains(entry), qPrintable(entry));
            listed += footers[component];
        }
        QCOMPARE(listed, pages_);
        // The list the window offers for the form is the cover's.
        QPdfWriter writer(dir_.filePath(QStringLiteral("layout.pdf")));
        peg::PrepareDocumentDevice(writer);
        writer.setResolution(600);
        const QString list = peg::ComponentList(peg::StationDocumentComponents(ReadStation("plan.json"), writer));
        QVERIFY2(list.startsWith(QStringLiteral("Deckblatt: 1 Seite, Konfigurationen: %1 Seite")
                                     .arg(footers[QStringLiteral("Konfigurationen")])),
                 qPrintable(list));
        QVERIFY2(list.endsWith(QStringLiteral("Lageplan: 1 Seite")), qPrintable(list));
    }

    // The plan page at 144 dpi: the scale bar's length and the Yagi's zone
    // (4.20 m, so 8.40 m across) against the scale the page states.
    void planIsToItsScale()
    {
        const QString text = PageText(pdf_, pages_);
        const qsizetype at = text.indexOf(QStringLiteral("Maßstab 1:"));
        QVERIFY2(at >= 0, qPrintable(text));
        bool read = false;
        const int scale = text.mid(at + 10).section(QLatin1Char(' '), 0, 0).toInt(&read);
        QVERIFY(read && scale > 0);
        // The bar's labels, 0 and three round steps, the last with its unit.
        const QStringList words = text.split(QLatin1Char(' '));
        double bar = 0;
        for (qsizetype i = 0; i + 4 < words.size(); ++i)
            if (words[i] == QLatin1String("0") && words[i + 4] == QLatin1String("m")) {
                const double step = words[i + 1].toDouble();
                if (step > 0 && words[i + 2].toDouble() == 2 * step && words[i + 3].toDouble() == 3 * step)
                    bar = 3 * step;
            }
        QVERIFY2(bar > 0, qPrintable(text));

        const QString prefix = dir_.filePath(QStringLiteral("plan"));
        Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-f"),
                                         QString::number(pages_), QStringLiteral("-l"), QString::number(pages_),
                                         QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf_, prefix});
        const QImage page(prefix + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        const double pixelsPerMetre = 1000.0 / scale / 25.4 * 144;
        // The bar's outline adds half a line at each end.
        QVERIFY2(
            std::abs(LongestBlackRun(page) - bar * pixelsPerMetre) <= 3,
            qPrintable(QStringLiteral("bar %1 px for %2 m at 1:%3").arg(LongestBlackRun(page)).arg(bar).arg(scale)));
        const QRect circle = LargestPatch(page, kYagiColour, 40);
        const double across = AcrossLine(page, kYagiColour, 40, circle.center().y(), true);
        const double down = AcrossLine(page, kYagiColour, 40, circle.center().x(), false);
        for (const double measured : {across, down})
            QVERIFY2(std::abs(measured - 8.40 * pixelsPerMetre) <= 2,
                     qPrintable(QStringLiteral("zone %1 px, expected %2").arg(measured).arg(8.40 * pixelsPerMetre)));
    }

    // The plan page's line under its heading says why no plan is drawn.
    void planPageSaysWhyThereIsNoPlan_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("stated");
        // 10^30 W into the Yagi's 2 m configuration (11.5 dBi, 2 dB loss,
        // time factor 0.5): the mean EIRP is 0.5 · 10^30 W · 10^0.95, and H
        // gives the larger distance, since 377 Ω · 0.073 A/m = 27.52 V/m is
        // below E's 28 V/m: d = √(30 Ω · 0.5 · 10^30 W · 10^0.95) /
        // (27.521 V/m) = 4.2013 · 10^14 m (python3, decimal, 40 digits). The
        // largest scale tried, 1:500 000 000, puts 90 000 km on the page's 180 mm.
        QTest::newRow("a zone of 4 · 10^14 m")
            << 0
            << QStringLiteral(
                   "Kein Lageplan: Die Schutzzone „Yagi“ (Radius 4,20 · 10^14 m) ist für jeden Maßstab zu groß");
        // A corner of the outline 10^12 m east: small zones, a huge plan.
        QTest::newRow("a corner 10^12 m away")
            << 1 << QStringLiteral("Kein Lageplan: Grenze und Antennen liegen für jeden Maßstab zu weit auseinander");
        // No outline, no neighbours, and no antenna's position reads.
        QTest::newRow("nothing placed") << 2 << QStringLiteral("Kein Lageplan: weder Grenze noch Antennen mit Lage");
    }
    void planPageSaysWhyThereIsNoPlan()
    {
        QFETCH(int, change);
        QFETCH(QString, stated);
        peg::Station station = ReadStation("plan.json");
        if (change == 0)
            station.configurations[2].watts.text = "1E30";
        if (change == 1)
            station.controllableArea[1].x.text = "1E12";
        if (change == 2) {
            station.controllableArea.clear();
            station.neighbours.clear();
            for (peg::StationAntenna& antenna : station.antennas)
                antenna.x.unread = true;
        }
        const QString pdf = dir_.filePath(QStringLiteral("no-plan-%1.pdf").arg(change));
        const std::optional<QString> failed = peg::WriteStationPdf(station, pdf);
        QVERIFY2(!failed, failed ? qPrintable(*failed) : "");
        const QString page = PageText(pdf, PageCount(pdf));
        QVERIFY2(page.contains(QStringLiteral("Lageplan (Draufsicht) ") + stated), qPrintable(page.left(300)));
        QVERIFY(!page.contains(QStringLiteral("Maßstab 1:")));
    }

    // Twenty antennas of three bands each: the table runs over pages and
    // shows its header on each.
    void longTableRepeatsItsHeader()
    {
        const QString pdf = dir_.filePath(QStringLiteral("many.pdf"));
        QVERIFY(!peg::WriteStationPdf(ManyAntennas(20), pdf));
        const int pages = PageCount(pdf);
        int tablePages = 0;
        int rows = 0;
        for (int n = 2; n <= pages; ++n) {
            const QString page = PageText(pdf, n);
            if (!page.endsWith(QStringLiteral("Konfigurationen Seite %1 von %2").arg(n).arg(pages)))
                continue;
            ++tablePages;
            // Each page of the component starts a table with its header.
            QVERIFY2(page.contains(QStringLiteral("Nr. Antenne")), qPrintable(page.left(300)));
            QVERIFY2(page.contains(QStringLiteral("Frequenz MHz")) ||
                         page.contains(QStringLiteral("E in V/m, Anhang 1b")),
                     qPrintable(page.left(300)));
            rows += static_cast<int>(page.count(QStringLiteral("Antenne 20 ")));
        }
        QVERIFY2(tablePages >= 2, qPrintable(QString::number(tablePages)));
        // Antenna 20's three rows in each of both tables.
        QCOMPARE(rows, 6);
        QVERIFY(PageText(pdf).contains(QStringLiteral("(Fortsetzung)")));
    }

    // The print path: the plugin on Qt's PDF printer gives the same pages.
    void printPathPaintsThePages()
    {
        const QString pdf = dir_.filePath(QStringLiteral("printed.pdf"));
        const peg::PrintResult printed =
            peg::PrintStationToPdf(ReadStation("plan.json"), QStringLiteral(PEG_PRINT_PLUGIN), pdf);
        QVERIFY2(printed.outcome == peg::PrintOutcome::Printed, qPrintable(printed.error));
        QCOMPARE(PageCount(pdf), pages_);
        QVERIFY(QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {pdf})).contains(QStringLiteral("(A4)")));
        for (int n = 1; n <= pages_; ++n)
            QCOMPARE(PageText(pdf, n), PageText(pdf_, n));
    }

    void missingPluginIsSaid()
    {
        const peg::PrintResult printed =
            peg::PrintStationToPdf(ReadStation("plan.json"), dir_.filePath(QStringLiteral("nicht-da.so")),
                                   dir_.filePath(QStringLiteral("x.pdf")));
        QVERIFY(printed.outcome == peg::PrintOutcome::Failed);
        QVERIFY(printed.error.contains(QStringLiteral("Druckunterstützung")));
    }

    void unwritablePathIsSaid()
    {
        const std::optional<QString> failed =
            peg::WriteStationPdf(ReadStation("plan.json"), dir_.filePath(QStringLiteral("kein/ordner/plan.pdf")));
        QVERIFY(failed.has_value());
        QVERIFY2(failed->contains(QStringLiteral("kein/ordner/plan.pdf")), qPrintable(*failed));
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("kein/ordner/plan.pdf"))));
    }

    // The plan view at scale 1: one metre the same length across and down,
    // and the two zones in the ratio of their radii (4.20 m and 1.36 m).
    void planViewKeepsTheMetre()
    {
        const peg::Station station = ReadStation("plan.json");
        const peg::StationResult result = peg::ComputeStation(station);
        peg::SitePlanView view;
        view.resize(900, 560);
        view.SetStation(station, result, peg::CheckSite(station, result));
        const QImage image = view.grab().toImage();
        const QRect yagi = LargestPatch(image, kYagiColour, 40);
        const QRect dipole = LargestPatch(image, kDipoleColour, 40);
        const double yagiAcross = AcrossLine(image, kYagiColour, 40, yagi.center().y(), true);
        const double yagiDown = AcrossLine(image, kYagiColour, 40, yagi.center().x(), false);
        const double dipoleAcross = AcrossLine(image, kDipoleColour, 40, dipole.center().y(), true);
        QVERIFY2(yagiAcross > 60, qPrintable(QString::number(yagiAcross)));
        QVERIFY2(std::abs(yagiAcross - yagiDown) <= 2,
                 qPrintable(QStringLiteral("%1 %2").arg(yagiAcross).arg(yagiDown)));
        QVERIFY2(std::abs(yagiAcross / dipoleAcross - 4.20 / 1.36) < 0.08,
                 qPrintable(QStringLiteral("%1 / %2").arg(yagiAcross).arg(dipoleAcross)));
    }

    // A keystroke that keeps the plan's frame (the Yagi moved within the
    // outline, its power changed) draws the view in layers: the ground,
    // the zones, the edges laid over them, the antennas, the marks. It must
    // show what a view drawing the same station whole shows, but for the
    // rounding of a layer laid over the zones: no channel of any pixel more
    // than 1 in 255 apart. Typed there and back and there again, so that
    // the layers are made, kept and drawn in part (the legend's changed
    // lines alone).
    void planViewInLayersAsDrawnWhole_data()
    {
        QTest::addColumn<bool>("power");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Yagi at x 1 m") << false << QStringLiteral("1");
        QTest::newRow("Yagi at x 7.3 m") << false << QStringLiteral("7.3");
        // 13 + 4.20 m reaches over the outline's edge at x 15 m, into the
        // neighbour's plot (to 30 m): the frame stays, the zone lies under
        // the edge and the plot's use.
        QTest::newRow("Yagi at x 13 m, over the edge") << false << QStringLiteral("13");
        QTest::newRow("Yagi's 2 m at 10 W") << true << QStringLiteral("10");
        QTest::newRow("Yagi's 2 m at 60 W") << true << QStringLiteral("60");
    }
    void planViewInLayersAsDrawnWhole()
    {
        QFETCH(bool, power);
        QFETCH(QString, typed);
        const peg::Station station = ReadStation("plan.json");
        peg::Station changed = station;
        (power ? changed.configurations[2].watts.text : changed.antennas[1].x.text) = typed.toStdString();
        const auto set = [](peg::SitePlanView& view, const peg::Station& s) {
            const peg::StationResult result = peg::ComputeStation(s);
            view.SetStation(s, result, peg::CheckSite(s, result));
            return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        // Shown, as in the window: a hidden widget is sent its resize
        // again at every grab, which starts its drawing afresh.
        peg::SitePlanView layered;
        layered.resize(900, 560);
        layered.show();
        const QImage before = set(layered, station);
        set(layered, changed);
        set(layered, station);
        const QImage after = set(layered, changed);
        peg::SitePlanView whole;
        whole.resize(900, 560);
        const QImage expected = set(whole, changed);
        QCOMPARE(after.size(), expected.size());
        int moved = 0;
        int largest = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                const QRgb a = after.pixel(x, y);
                const QRgb e = expected.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                    std::abs(qBlue(a) - qBlue(e))});
                moved += before.pixel(x, y) != e ? 1 : 0;
            }
        // The keystroke changed the plan: else the comparison shows nothing.
        QVERIFY2(moved > 100, qPrintable(QString::number(moved)));
        QVERIFY2(largest <= 1, qPrintable(QString::number(largest)));
    }

    // The zone apart traced on the grid reaches from each antenna as far as
    // figures.py found along 720 rays: 1.12 m from the dipole, 4.22 m from
    // the Yagi, 10 m east of it.
    void contourReachesAsTheRays()
    {
        const peg::Station station = ReadStation("plan.json");
        const peg::StationResult result = peg::ComputeStation(station);
        const peg::SitePlanScene scene = peg::MakeSitePlanScene(station, result, peg::CheckSite(station, result));
        const auto group = std::find_if(scene.zones.begin(), scene.zones.end(),
                                        [](const peg::SitePlanScene::Zone& z) { return !z.circle; });
        QVERIFY(group != scene.zones.end());
        double dipole = 0;
        double yagi = 0;
        for (const QPolygonF& line : group->contour)
            for (const QPointF& p : line) {
                const double fromDipole = std::hypot(p.x(), p.y());
                const double fromYagi = std::hypot(p.x() - 10, p.y());
                (fromDipole < fromYagi ? dipole : yagi) =
                    std::max(fromDipole < fromYagi ? dipole : yagi, std::min(fromDipole, fromYagi));
            }
        QVERIFY2(std::abs(dipole - 1.12) < 0.02, qPrintable(QString::number(dipole)));
        QVERIFY2(std::abs(yagi - 4.22) < 0.03, qPrintable(QString::number(yagi)));
    }

private:
    QTemporaryDir dir_;
    QString pdf_;
    int pages_ = 0;
};

QTEST_MAIN(DocumentsTest)
#include "documents_test.moc"
