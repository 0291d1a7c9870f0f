// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_documents.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <string>

#include "calc/cable/eirp.h"
#include "calc/station/site_check.h"
#include "calc/station/station.h"
#include "calc/station/station_report.h"
#include "core/copy_text.h"
#include "core/entry.h"
#include "core/separator.h"
#include "core/text.h"
#include "widgets/site_plan.h"

namespace peg {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A figure's text with the locale's separator in place of the point, as
// the window shows it; words and "xxx" as they are.
QString Local(const std::string& text) { return Text(CopyText(text, text, DecimalSeparator())); }

// A text that holds numbers among words ("Yagi, 144.3 MHz"): each point
// between two digits becomes the separator.
QString LocalDigits(const std::string& text)
{
    QString local = Text(text);
    const QString separator = Text(DecimalSeparator());
    for (qsizetype i = local.size() - 2; i > 0; --i)
        if (local[i] == QLatin1Char('.') && local[i - 1].isDigit() && local[i + 1].isDigit())
            local.replace(i, 1, separator);
    return local;
}

// A value with as few decimals as it needs, at most `decimals`: 2,15 and 100.
QString Short(Real value, int decimals)
{
    std::string text = FixedText(value, 1, decimals);
    if (text.find('.') != std::string::npos && text.find('E') == std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return Local(text);
}

QString Metres(Real d) { return Local(FixedText(d, 1, 2)); }

// A typed number as the entry shows it; its default where empty.
QString Typed(const TypedNumber& number, const char* empty)
{
    if (number.text.empty() && !number.unread)
        return Local(empty);
    return Text(EntryFromNumber(number, DecimalSeparator()));
}

const StationFigure* FigureOf(const StationSection& section, const std::string& key)
{
    for (const StationFigure& figure : section.figures)
        if (figure.key == key)
            return &figure;
    return nullptr;
}

QString FigureText(const StationSection& section, const std::string& key, bool withUnit = false)
{
    const StationFigure* figure = FigureOf(section, key);
    if (figure == nullptr)
        return {};
    QString text = Local(figure->text);
    if (withUnit && !figure->unit.empty())
        text += QLatin1Char(' ') + Text(figure->unit);
    return text;
}

// ---------------------------------------------------------------------------
// The page's geometry, in millimetres of A4.

constexpr double kPageWidth = 210;
constexpr double kPageHeight = 297;
constexpr double kLeft = 20;
constexpr double kRight = 15;
constexpr double kTop = 18;
constexpr double kBottom = 20;
constexpr double kTextWidth = kPageWidth - kLeft - kRight;

QFont Face(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A page is a list of things to paint; the layout makes them, the second
// pass paints them once the number of pages is known.
using Paint = std::function<void(QPainter&)>;
struct Page {
    QString component;
    std::vector<Paint> items;
};

class Layout {
public:
    explicit Layout(QPagedPaintDevice& device)
        : device_(device), mm_(device.logicalDpiX() / 25.4), pt_(device.logicalDpiY() / 72.0)
    {
    }

    double Mm(double mm) const { return mm * mm_; }
    double Pt(double points) const { return points * pt_; }
    QPaintDevice* Device() const { return &device_; }
    double Width() const { return Mm(kTextWidth); }
    double Left() const { return Mm(kLeft); }

    // Each component of the documents begins on a new page.
    void Begin(const QString& name)
    {
        pages_.push_back({name, {}});
        y_ = Mm(kTop);
    }
    void NewPage()
    {
        pages_.push_back({pages_.back().component, {}});
        y_ = Mm(kTop);
        if (onNewPage_)
            onNewPage_();
    }
    double Room() const { return Mm(kPageHeight - kBottom) - y_; }
    void Need(double height)
    {
        if (height > Room() && y_ > Mm(kTop) + 1)
            NewPage();
    }
    double Y() const { return y_; }
    void Skip(double height) { y_ += height; }
    void Add(Paint paint) { pages_.back().items.push_back(std::move(paint)); }

    double TextHeight(const QString& text, const QFont& font, double width) const
    {
        const QFontMetricsF metrics(font, Device());
        return metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text).height();
    }

    // A paragraph, wrapped to the text's width, kept on one page.
    void Paragraph(const QString& text, const QFont& font, double indent = 0, double after = 1.5)
    {
        const double width = Width() - Mm(indent);
        const double h = TextHeight(text, font, width);
        Need(h);
        const QRectF box(Left() + Mm(indent), y_, width, h + 1);
        Add([box, font, text](QPainter& p) {
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        });
        y_ += h + Mm(after);
    }
    void Heading(const QString& text, double points = 12)
    {
        const QFont font = Face(points, true);
        // A heading is not left alone at the foot of a page.
        Need(TextHeight(text, font, Width()) + Mm(12));
        y_ += Mm(2);
        Paragraph(text, font, 0, 2);
    }

    // What the table repeats on each page it runs onto.
    void OnNewPage(std::function<void()> repeat) { onNewPage_ = std::move(repeat); }

    std::vector<Page>& Pages() { return pages_; }

private:
    QPagedPaintDevice& device_;
    double mm_;
    double pt_;
    double y_ = 0;
    std::vector<Page> pages_;
    std::function<void()> onNewPage_;
};

// ---------------------------------------------------------------------------
// A table: a header of one or more lines per column, rows of cells; numbers
// right-aligned. It breaks across pages with its header repeated.

struct Column {
    QString header;  // lines split by '\n'
    bool number = true;
};

void Table(Layout& layout, const std::vector<Column>& columns, const std::vector<std::vector<QString>>& rows,
           const QString& caption)
{
    QFont font = Face(7);
    QFont bold = Face(7, true);
    const QFontMetricsF metrics(font, layout.Device());
    const QFontMetricsF boldMetrics(bold, layout.Device());
    double pad = layout.Mm(1.0);
    // Each column as wide as its widest cell or header line; the text
    // columns give way and wrap where the numbers leave too little room.
    // A text column gives way down to its longest word.
    std::vector<double> widths(columns.size(), 0);
    std::vector<double> least(columns.size(), 0);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (const QString& line : columns[c].header.split(QLatin1Char('\n'))) {
            widths[c] = std::max(widths[c], boldMetrics.horizontalAdvance(line));
            least[c] = std::max(least[c], boldMetrics.horizontalAdvance(line));
        }
        for (const std::vector<QString>& row : rows) {
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(row[c]));
            for (const QString& word : row[c].split(QLatin1Char(' ')))
                least[c] = std::max(least[c], metrics.horizontalAdvance(word));
        }
        widths[c] += 2 * pad;
        least[c] += 2 * pad;
    }
    double total = 0;
    double text = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        total += widths[c];
        if (!columns[c].number)
            text += widths[c];
    }
    const double width = layout.Width();
    if (total > width && text > 0) {
        // Take the excess from the text columns in proportion to what each
        // can give above its longest word.
        double spare = 0;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (!columns[c].number)
                spare += widths[c] - least[c];
        const double taken = std::min(1.0, (total - width) / std::max(spare, 1e-9));
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (!columns[c].number)
                widths[c] -= taken * (widths[c] - least[c]);
    } else if (total < width) {
        // The room left goes to the text columns, or to all.
        const double share = (width - total) / (text > 0 ? text : total);
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (!columns[c].number || text == 0)
                widths[c] *= 1 + share;
    }
    // Numbers too long for the page even so (a power of 1E30 W) shrink the
    // whole table's type, so that no digit runs past the margin.
    if (const double fitted = std::accumulate(widths.begin(), widths.end(), 0.0); fitted > width) {
        const double shrink = width / fitted;
        for (double& w : widths)
            w *= shrink;
        pad *= shrink;
        font = Face(7 * shrink);
        bold = Face(7 * shrink, true);
    }
    const auto rowHeight = [&](const std::vector<QString>& cells, const QFont& face) {
        double h = 0;
        for (std::size_t c = 0; c < cells.size(); ++c)
            h = std::max(h, layout.TextHeight(cells[c], face, widths[c] - 2 * pad));
        return h + 2 * pad;
    };
    std::vector<QString> headers;
    headers.reserve(columns.size());
    for (const Column& column : columns)
        headers.push_back(column.header);
    const double headerHeight = rowHeight(headers, bold);

    const auto paintRow = [&layout, widths, pad, columns](const std::vector<QString>& cells, const QFont& face,
                                                          double height, bool header) {
        const double top = layout.Y();
        const double left = layout.Left();
        layout.Add([=](QPainter& p) {
            double x = left;
            p.setFont(face);
            if (header)
                p.fillRect(QRectF(left, top, std::accumulate(widths.begin(), widths.end(), 0.0), height),
                           QColor(225, 225, 225));
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const QRectF cell(x, top, widths[c], height);
                p.setPen(QPen(QColor(120, 120, 120), 0));
                p.setBrush(Qt::NoBrush);
                p.drawRect(cell);
                p.setPen(Qt::black);
                const Qt::Alignment align =
                    (columns[c].number && !header ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
                p.drawText(cell.adjusted(pad, pad, -pad, -pad), static_cast<int>(align) | Qt::TextWordWrap, cells[c]);
                x += widths[c];
            }
        });
        layout.Skip(height);
    };
    const auto header = [&, headers, headerHeight] { paintRow(headers, bold, headerHeight, true); };

    layout.Need(layout.TextHeight(caption, Face(9, true), layout.Width()) + headerHeight +
                (rows.empty() ? 0 : rowHeight(rows.front(), font)) + layout.Mm(4));
    layout.Paragraph(caption, Face(9, true), 0, 1);
    header();
    layout.OnNewPage([&] {
        layout.Paragraph(caption + QStringLiteral(" (Fortsetzung)"), Face(9, true), 0, 1);
        header();
    });
    for (const std::vector<QString>& row : rows) {
        const double h = rowHeight(row, font);
        layout.Need(h);
        paintRow(row, font, h, false);
    }
    layout.OnNewPage({});
    layout.Skip(layout.Mm(3));
}

// ---------------------------------------------------------------------------
// The components of the documents.

struct Computed {
    const Station& station;
    StationResult result;
    StationReport report;
    SiteCheck check;
};

QString LicenceName(LicenceClass licence)
{
    switch (licence) {
    case LicenceClass::N:
        return QStringLiteral("Klasse N");
    case LicenceClass::E:
        return QStringLiteral("Klasse E");
    case LicenceClass::A:
        return QStringLiteral("Klasse A");
    case LicenceClass::None:
        break;
    }
    return QStringLiteral("nicht angegeben");
}

void ConfigurationTables(Layout& layout, const Computed& c)
{
    layout.Begin(QStringLiteral("Konfigurationen"));
    layout.Heading(QStringLiteral("Die Konfigurationen"), 14);
    layout.Paragraph(QStringLiteral("Jede Konfiguration ist eine Antenne auf einem Band (oder einer Frequenz). "
                                    "Ein Band ist an beiden Bandgrenzen gerechnet; gezeigt sind die Werte der "
                                    "Frequenz mit dem größten Sicherheitsabstand. Sicherheitsabstände ohne "
                                    "Winkeldämpfung, wo nicht anders angegeben."),
                     Face(9));
    std::vector<std::vector<QString>> powers;
    std::vector<std::vector<QString>> fields;
    powers.reserve(c.station.configurations.size());
    fields.reserve(c.station.configurations.size());
    for (std::size_t i = 0; i < c.station.configurations.size(); ++i) {
        const StationConfiguration& conf = c.station.configurations[i];
        const StationSection& s = c.report.configurations[i];
        const QString number = QString::number(i + 1);
        const QString band = conf.band.empty() ? QStringLiteral("–") : Text(conf.band);
        // The cable's name and where its loss came from, once where both say the same.
        const QString cable = conf.lossFrom == LossFrom::Cable ? Text(conf.cable) + QStringLiteral(" (") +
                                                                     FigureText(s, "loss_source") + QStringLiteral(")")
                                                               : FigureText(s, "loss_source");
        if (!s.problem.empty()) {
            std::vector<QString> row = {number, Text(conf.antenna), band, QStringLiteral("nicht gerechnet")};
            row.resize(12);
            powers.push_back(row);
            std::vector<QString> field = {number, Text(conf.antenna), QStringLiteral("nicht gerechnet")};
            field.resize(12);
            fields.push_back(field);
            continue;
        }
        powers.push_back({number, Text(conf.antenna), band, FigureText(s, "mhz"), Typed(conf.watts, "0"), cable,
                          FigureText(s, "cable_loss"), FigureText(s, "loss"), FigureText(s, "eirp_peak", true),
                          FigureText(s, "erp_peak"), FigureText(s, "eirp_average"), FigureText(s, "erp_average")});
        fields.push_back({number, Text(conf.antenna), FigureText(s, "e_limit_1b"), FigureText(s, "h_limit_1b"),
                          FigureText(s, "e_limit_1a"), FigureText(s, "h_limit_1a"), FigureText(s, "distance_e"),
                          FigureText(s, "distance_h"), FigureText(s, "safety_distance"),
                          FigureText(s, "safety_distance_attenuated"), FigureText(s, "near_field"),
                          FigureText(s, "licence")});
    }
    const std::vector<Column> powerColumns = {
        {QStringLiteral("Nr."), true},
        {QStringLiteral("Antenne"), false},
        {QStringLiteral("Band"), false},
        {QStringLiteral("Frequenz\nMHz"), true},
        {QStringLiteral("Leistung\nW PEP"), true},
        {QStringLiteral("Kabel,\nDämpfung"), false},
        {QStringLiteral("Kabel-\ndämpfung\ndB"), true},
        {QStringLiteral("Dämpfung\ngesamt\ndB"), true},
        {QStringLiteral("EIRP\n(Spitze)"), true},
        {QStringLiteral("ERP\n(Spitze)\nW"), true},
        {QStringLiteral("EIRP\ngemittelt\nW"), true},
        {QStringLiteral("ERP\ngemittelt\nW"), true},
    };
    Table(layout, powerColumns, powers, QStringLiteral("Tabelle 1: Leistungen"));
    const std::vector<Column> fieldColumns = {
        {QStringLiteral("Nr."), true},
        {QStringLiteral("Antenne"), false},
        {QStringLiteral("E in V/m,\nAnhang 1b"), true},
        {QStringLiteral("H in A/m,\nAnhang 1b"), true},
        {QStringLiteral("E in V/m,\nAnhang 1a"), true},
        {QStringLiteral("H in A/m,\nAnhang 1a"), true},
        {QStringLiteral("Abstand\nfür E\nm"), true},
        {QStringLiteral("Abstand\nfür H\nm"), true},
        {QStringLiteral("Sicher-\nheits-\nabstand m"), true},
        {QStringLiteral("mit Win-\nkeldämp-\nfung m"), true},
        {QStringLiteral("Nahfeld-\ngrenze\nλ/(2π) m"), true},
        {QStringLiteral("Lizenzklasse"), false},
    };
    Table(layout, fieldColumns, fields, QStringLiteral("Tabelle 2: Grenzwerte der 26. BImSchV und Abstände"));
}

// The formulas, then each configuration with its own figures put in.
void Calculation(Layout& layout, const Computed& c)
{
    layout.Begin(QStringLiteral("Berechnung"));
    layout.Heading(QStringLiteral("Berechnung im Fernfeld"), 14);
    const QFont text = Face(9);
    const QFont formula = Face(9);
    for (const char* line :
         {"Leistung an der Antenne: EIRP = P · 10^((G − a)/10), ERP = EIRP / 10^(2,15/10); P die Senderleistung "
          "(PEP), G der Antennengewinn in dBi (dBd + 2,15 dB), a die Dämpfung von Kabel und weiteren Teilen "
          "(Anpassgerät, Schalter, SWR-Meter, Stecker) in dB.",
          "Gemittelt über 6 Minuten: EIRP gemittelt = EIRP · Betriebsartfaktor · Zeitfaktor; der "
          "Betriebsartfaktor ist 1,0 nach DIN VDE 0848-1 oder 0,5 für CW und SSB (DKE K 764, 2012), der "
          "Zeitfaktor der Sendeanteil in 6 Minuten.",
          "Fernfeld: E = √(30 Ω · P) / r und H = E / 377 Ω. Der Abstand, in dem ein Grenzwert erreicht ist: "
          "d_E = √(30 Ω · P) / E_Grenz und d_H = √(30 Ω · P) / (377 Ω · H_Grenz).",
          "Grenzwerte der 26. BImSchV, Anhang 1b (Effektivwerte, gemittelt über 6 Minuten, f in MHz), gegen "
          "die gemittelte EIRP: 0,1–1 MHz: E = 87 V/m, H = 0,73/f A/m; 1–10 MHz: E = 87/√f V/m, "
          "H = 0,73/f A/m; 10–400 MHz: E = 28 V/m, H = 0,073 A/m; 400–2000 MHz: E = 1,375·√f V/m, "
          "H = 0,0037·√f A/m; 2–300 GHz: E = 61 V/m, H = 0,16 A/m.",
          "Anhang 1a (0,1–10 MHz, gegen die Spitzen-EIRP): E = 83 V/m, B = 27 µT (H = B/µ₀ = 21,486 A/m).",
          "Der Sicherheitsabstand ist der größte dieser Abstände. Ein Band wird an beiden Bandgrenzen "
          "gerechnet (Anlage 1 der Amateurfunkverordnung), gezeigt ist die Frequenz mit dem größten "
          "Abstand. Winkeldämpfung w in Richtung des betrachteten Orts teilt beide EIRP durch 10^(w/10).",
          "Gleichzeitiger Betrieb (26. BImSchV, Anhang 2): der Bereich, in dem Σ (d_1b,i / r_i)² ≥ 1 oder "
          "Σ d_1a,i / r_i ≥ 1 ist, je für E und H, mit r_i dem Abstand von Antenne i; für Antennen an einem "
          "Punkt ein Kreis vom Radius max(√Σ d_1b,i², Σ d_1a,i).",
          "Die eingesetzten Werte sind gerundet gezeigt; gerechnet ist mit den ungerundeten."})
        layout.Paragraph(QString::fromUtf8(line), text);

    for (std::size_t i = 0; i < c.station.configurations.size(); ++i) {
        const StationConfiguration& conf = c.station.configurations[i];
        const ConfigurationResult& r = c.result.configurations[i];
        const StationSection& s = c.report.configurations[i];
        layout.Heading(LocalDigits(s.title), 10.5);
        if (!s.problem.empty()) {
            layout.Paragraph(QStringLiteral("Nicht gerechnet: ") + Text(s.problem), text, 4);
            continue;
        }
        const StationAntenna* antenna = nullptr;
        for (const StationAntenna& a : c.station.antennas)
            if (a.name == conf.antenna)
                antenna = &a;
        const FarFieldFigures& far = r.far;
        const QString watts = Typed(conf.watts, "0");
        // The gain in dBi as the calculation took it: a computed
        // configuration's antenna exists and its gain reads.
        const bool dbd = antenna != nullptr && antenna->gainUnit == GainUnit::Dbd;
        const std::optional<Real> typedGain =
            antenna != nullptr ? ConvertText(antenna->gain.text.empty() ? "0" : antenna->gain.text, ".")
                               : std::optional<Real>();
        const QString dbi = typedGain ? Short(dbd ? Store(*typedGain + kDipoleGain) : Store(*typedGain), 4)
                                      : QString::fromLatin1(kNoValue);
        QString gain = dbi + QStringLiteral(" dBi");
        if (dbd)
            gain =
                Typed(antenna->gain, "0") + QStringLiteral(" dBd + ") + Local("2.15") + QStringLiteral(" dB = ") + gain;
        const QString mode = conf.mode == ModeFactor::Din     ? Local("1.0")
                             : conf.mode == ModeFactor::CwSsb ? Local("0.5")
                                                              : Typed(conf.ownFactor, "1");
        const QString time = Typed(conf.timeFactor, "1");
        const QString eirp = FigureText(s, "eirp_peak", true);
        const QString average = FigureText(s, "eirp_average") + QStringLiteral(" W");
        const QString loss = FigureText(s, "loss") + QStringLiteral(" dB");
        QStringList lines;
        lines << QStringLiteral("Antenne %1: Gewinn %2; Senderleistung P = %3 W PEP; Betriebsartfaktor %4; "
                                "Zeitfaktor %5.")
                     .arg(Text(conf.antenna), gain, watts, mode, time);
        lines << QStringLiteral("Frequenz f = %1 MHz; Dämpfung a = %2 (%3 dB Kabel, %4), gesamt %5.")
                     .arg(FigureText(s, "mhz"), loss, FigureText(s, "cable_loss"), FigureText(s, "loss_source"), loss);
        lines << QStringLiteral("EIRP = %1 W · 10^((%2 dBi − %3)/10) = %4; ERP = %4 / 10^(%5/10) = %6 W.")
                     .arg(watts, dbi, loss, eirp, Local("2.15"), FigureText(s, "erp_peak"));
        lines << QStringLiteral("EIRP gemittelt = %1 · %2 · %3 = %4; ERP gemittelt = %5 W.")
                     .arg(eirp, mode, time, average, FigureText(s, "erp_average"));
        lines << QStringLiteral("Anhang 1b bei %1 MHz: E = %2 V/m, H = %3 A/m; d_E = √(30 Ω · %4) / %2 V/m = %5 m; "
                                "d_H = √(30 Ω · %4) / (377 Ω · %3 A/m) = %6 m.")
                     .arg(FigureText(s, "mhz"), FigureText(s, "e_limit_1b"), FigureText(s, "h_limit_1b"), average,
                          Metres(far.e1b), Metres(far.h1b));
        if (far.limits.peak)
            lines << QStringLiteral("Anhang 1a: E = %1 V/m, H = %2 A/m; d_E = √(30 Ω · %3) / %1 V/m = %4 m; "
                                    "d_H = √(30 Ω · %3) / (377 Ω · %2 A/m) = %5 m.")
                         .arg(FigureText(s, "e_limit_1a"), FigureText(s, "h_limit_1a"), eirp, Metres(far.e1a),
                              Metres(far.h1a));
        lines << QStringLiteral("Abstand für E = %1 m, für H = %2 m; Sicherheitsabstand d = %3 m.")
                     .arg(FigureText(s, "distance_e"), FigureText(s, "distance_h"), FigureText(s, "safety_distance"));
        if (FigureOf(s, "safety_distance_attenuated") != nullptr)
            lines << QStringLiteral("Mit Winkeldämpfung %1 dB: beide EIRP durch 10^(%1/10); Sicherheitsabstand "
                                    "mit Winkeldämpfung %2 m (das Antennendiagramm gehört zu den Unterlagen).")
                         .arg(Typed(conf.angleAttenuation, "0"), FigureText(s, "safety_distance_attenuated"));
        if (FigureOf(s, "near_field") != nullptr)
            lines << QStringLiteral("Nahfeldgrenze λ/(2π) = 299,792458 m·MHz / (2π · %1 MHz) = %2 m: %3.")
                         .replace(QStringLiteral("299,792458"), Local("299.792458"))
                         .arg(FigureText(s, "mhz"), FigureText(s, "near_field"), FigureText(s, "near_field_note"));
        if (const StationFigure* library = FigureOf(s, "library"))
            lines << QStringLiteral("Kabeldaten: ") + Text(library->text) + QStringLiteral(".");
        if (const StationFigure* licence = FigureOf(s, "licence"))
            lines << QStringLiteral("Lizenzklasse: ") + Text(licence->text) + QStringLiteral(".");
        for (const QString& line : lines)
            layout.Paragraph(line, formula, 4, 1);
    }
}

QString Placed(const ZoneCheck& zone)
{
    if (!zone.checked)
        return QStringLiteral("nicht geprüft");
    QString text = Text(zone.verdict);
    const ZonePlacement& p = zone.placement;
    switch (p.placement) {
    case Placement::Inside:
        text += QStringLiteral(", mindestens %1 m von der Grenze").arg(Local(FixedText(p.margin, 1, 3)));
        break;
    case Placement::Touches:
        text += QStringLiteral(" (berührt die Grenze an Seite %1)").arg(p.edge + 1);
        break;
    case Placement::Crosses:
        text += QStringLiteral(" (an Seite %1)").arg(p.edge + 1);
        break;
    case Placement::AntennaOutside:
        text += QStringLiteral(" (die Antenne steht nicht innerhalb, nächste Seite %1)").arg(p.edge + 1);
        break;
    }
    return text;
}

void Zones(Layout& layout, const Computed& c)
{
    layout.Begin(QStringLiteral("Schutzzonen und Standort"));
    layout.Heading(QStringLiteral("Schutzzonen und Standort"), 14);
    const QFont text = Face(9);
    const auto section = [&](const StationSection& s, const QString& placed) {
        layout.Heading(LocalDigits(s.title), 10.5);
        if (!s.problem.empty())
            layout.Paragraph(Text(s.problem), text, 4, 1);
        for (const StationFigure& figure : s.figures) {
            QString line = Text(figure.caption) + QStringLiteral(": ") + Local(figure.text);
            if (!figure.unit.empty())
                line += QLatin1Char(' ') + Text(figure.unit);
            layout.Paragraph(line, text, 4, 1);
        }
        if (!placed.isEmpty())
            layout.Paragraph(QStringLiteral("Prüfung in der Draufsicht: ") + placed, text, 4, 1);
    };
    for (std::size_t i = 0; i < c.report.antennas.size(); ++i)
        section(c.report.antennas[i],
                c.check.checked && i < c.check.antennas.size() ? Placed(c.check.antennas[i]) : QString());
    for (std::size_t g = 0; g < c.report.groups.size(); ++g)
        section(c.report.groups[g],
                c.check.checked && g < c.check.groups.size() ? Placed(c.check.groups[g]) : QString());
    section(c.report.site, {});
    layout.Heading(QStringLiteral("Prüfung gegen den kontrollierbaren Bereich"), 10.5);
    QString verdict;
    if (!c.check.problem.empty())
        verdict = QStringLiteral("Nicht möglich: ") + Text(c.check.problem);
    else if (!c.check.checked)
        verdict = QStringLiteral("Die Station hat keinen kontrollierbaren Bereich: nichts geprüft.");
    else if (c.check.allInside)
        verdict = QStringLiteral("Jede Schutzzone endet in der Draufsicht innerhalb des kontrollierbaren Bereichs, "
                                 "ohne seine Grenze zu berühren: die Draufsicht genügt.");
    else
        verdict = QStringLiteral("Nicht jede Schutzzone endet in der Draufsicht innerhalb des kontrollierbaren "
                                 "Bereichs: Seitenansichten sind nötig.");
    layout.Paragraph(verdict, text, 4, 1);
    layout.Paragraph(QStringLiteral("Die Draufsicht lässt die Höhe der Antennen außer Acht: eine Zone, die in ihr "
                                    "innerhalb bleibt, bleibt es in jeder Ansicht."),
                     text, 4, 1);
}

void Plan(Layout& layout, const Computed& c)
{
    layout.Begin(QStringLiteral("Lageplan"));
    const SitePlanScene scene = MakeSitePlanScene(c.station, c.result, c.check);
    const double top = layout.Y();
    const double width = layout.Width();
    // The legend's height first, measured on the device; the plan takes the rest.
    double legend = 0;
    int columns = 2;
    {
        QPainter measure;
        // Measuring needs no painting: a painter on a small image of the
        // page's resolution gives the same metrics.
        QImage probe(8, 8, QImage::Format_ARGB32);
        probe.setDotsPerMeterX(qRound(layout.Device()->logicalDpiX() / 0.0254));
        probe.setDotsPerMeterY(qRound(layout.Device()->logicalDpiY() / 0.0254));
        measure.begin(&probe);
        // Three columns where two would leave the plan less than half the page.
        legend = DrawPlanLegend(measure, scene, QRectF(0, 0, width, 1e6), columns, false);
        if (legend > layout.Mm(110)) {
            columns = 3;
            legend = DrawPlanLegend(measure, scene, QRectF(0, 0, width, 1e6), columns, false);
        }
        measure.end();
    }
    const double headingHeight = layout.Mm(16);
    const double planHeight = layout.Mm(kPageHeight - kBottom) - top - headingHeight - legend - layout.Mm(6);
    const int scale = PlanScaleFitting(scene, kTextWidth, planHeight / layout.Mm(1));
    QString heading = QStringLiteral("Lageplan (Draufsicht)");
    QString stated = scale > 0 ? QStringLiteral("Maßstab 1:%1 auf A4, in Originalgröße gedruckt").arg(scale)
                               : PlanScaleProblem(scene, kTextWidth, planHeight / layout.Mm(1));
    const QRectF planBox(layout.Left(), top + headingHeight, width, planHeight);
    const double unitsPerMetre = scale > 0 ? layout.Mm(1000.0 / scale) : 0;
    const double left = layout.Left();
    const double mm = layout.Mm(1);
    layout.Add([=](QPainter& p) {
        p.setPen(Qt::black);
        p.setFont(Face(14, true));
        p.drawText(QRectF(left, top, width, 8 * mm), Qt::AlignLeft | Qt::AlignTop, heading);
        p.setFont(Face(10, true));
        p.drawText(QRectF(left, top + 8 * mm, width, 6 * mm), Qt::AlignLeft | Qt::AlignTop, stated);
        if (scale > 0)
            DrawSitePlan(p, scene, planBox, unitsPerMetre);
        p.setPen(QPen(QColor(160, 160, 160), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(planBox);
        DrawPlanLegend(p, scene, QRectF(left, planBox.bottom() + 4 * mm, width, legend), columns);
    });
}

void Cover(Layout& layout, const Computed& c, const std::vector<DocumentComponent>& components)
{
    layout.Begin(QStringLiteral("Deckblatt"));
    layout.Paragraph(QStringLiteral("Unterlagen zur Anzeige ortsfester Amateurfunkanlagen nach §\u00a09\u00a0BEMFV"),
                     Face(16, true), 0, 6);
    const QFont text = Face(10);
    const Station& st = c.station;
    const std::vector<std::pair<QString, QString>> facts = {
        {QStringLiteral("Betreiber"), Text(st.operatorName)},
        {QStringLiteral("Rufzeichen"), Text(st.callSign)},
        {QStringLiteral("Standort"), Text(st.address)},
        {QStringLiteral("Locator"), Text(st.locator)},
        {QStringLiteral("Lizenzklasse"), LicenceName(st.licence)},
        {QStringLiteral("Datum der Anzeige"), Text(st.date)},
        {QStringLiteral("Antennen"), QString::number(st.antennas.size())},
        {QStringLiteral("Konfigurationen"), QString::number(st.configurations.size())},
    };
    for (const auto& [caption, value] : facts)
        layout.Paragraph(caption + QStringLiteral(": ") + value, text, 0, 1);
    layout.Skip(layout.Mm(3));
    for (const StationFigure& figure : c.report.site.figures) {
        QString line = Text(figure.caption) + QStringLiteral(": ") + Local(figure.text);
        if (!figure.unit.empty())
            line += QLatin1Char(' ') + Text(figure.unit);
        layout.Paragraph(line, text, 0, 1);
    }
    layout.Heading(QStringLiteral("Verfahren"), 11);
    layout.Paragraph(QStringLiteral("Fernfeldberechnung nach der 26. BImSchV (Verordnung über elektromagnetische "
                                    "Felder) und der BEMFV (§§ 8 und 9): Grenzwerte nach Anhang 1a und 1b der "
                                    "26. BImSchV, bei gleichzeitigem Betrieb die Summen nach Anhang 2. "
                                    "Betriebsartfaktor nach DIN VDE 0848-1 (1,0) oder DKE K 764 (0,5 für CW und "
                                    "SSB). Die Fernfeldberechnung ist nach der Anleitung der Bundesnetzagentur "
                                    "stets zulässig; unterhalb des 20-m-Bandes gibt sie meist größere Abstände als "
                                    "eine Nahfeldberechnung. Für elektrisch kleine Antennen (Magnetantennen, kurze "
                                    "Vertikalstrahler) ist ein Nahfeldverfahren oder eine Messung nötig."),
                     text);
    layout.Heading(QStringLiteral("Bestandteile der Unterlagen"), 11);
    for (const DocumentComponent& component : components)
        layout.Paragraph(QStringLiteral("%1: %2 %3")
                             .arg(component.name)
                             .arg(component.pages)
                             .arg(component.pages == 1 ? QStringLiteral("Seite") : QStringLiteral("Seiten")),
                         text, 4, 1);
    layout.Skip(layout.Mm(2));
    layout.Paragraph(QStringLiteral("Vom Betreiber beizufügen: das Anzeigeformular selbst, die Antennendiagramme, "
                                    "wo mit Winkeldämpfung gerechnet ist, eine Gebäudeskizze mit Maßen, wo eine "
                                    "Antenne auf einem Gebäude steht, und Fotos, wo gewünscht."),
                     text, 0, 1);
    layout.Paragraph(QStringLiteral("Erstellt mit Pegulator."), Face(8), 0, 1);
}

// The components after the cover, laid out on the device.
std::vector<Page> Body(Layout& layout, const Computed& c)
{
    ConfigurationTables(layout, c);
    Calculation(layout, c);
    Zones(layout, c);
    Plan(layout, c);
    return layout.Pages();
}

std::vector<DocumentComponent> Count(const std::vector<Page>& pages)
{
    std::vector<DocumentComponent> components = {{QStringLiteral("Deckblatt"), 1}};
    for (const Page& page : pages) {
        if (components.back().name == page.component)
            ++components.back().pages;
        else
            components.push_back({page.component, 1});
    }
    return components;
}

Computed Compute(const Station& station)
{
    Computed c{station, ComputeStation(station), {}, {}};
    c.report = ReportStation(station, c.result);
    c.check = CheckSite(station, c.result);
    return c;
}

std::vector<Page> AllPages(const Station& station, QPagedPaintDevice& device,
                           std::vector<DocumentComponent>* components)
{
    const Computed c = Compute(station);
    Layout body(device);
    std::vector<Page> pages = Body(body, c);
    const std::vector<DocumentComponent> counted = Count(pages);
    Layout cover(device);
    Cover(cover, c, counted);
    // The cover is one page: a station's facts and the list of components fit.
    std::vector<Page> all = {cover.Pages().front()};
    all.insert(all.end(), pages.begin(), pages.end());
    if (components != nullptr)
        *components = counted;
    return all;
}

}  // namespace

void PrepareDocumentDevice(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0)));
}

std::vector<DocumentComponent> StationDocumentComponents(const Station& station, QPagedPaintDevice& device)
{
    std::vector<DocumentComponent> components;
    AllPages(station, device, &components);
    return components;
}

QString ComponentList(const std::vector<DocumentComponent>& components)
{
    QStringList list;
    for (const DocumentComponent& component : components)
        list << QStringLiteral("%1: %2 %3")
                    .arg(component.name)
                    .arg(component.pages)
                    .arg(component.pages == 1 ? QStringLiteral("Seite") : QStringLiteral("Seiten"));
    return list.join(QStringLiteral(", "));
}

void PaintStationDocuments(const Station& station, QPainter& painter, QPagedPaintDevice& device)
{
    const std::vector<Page> pages = AllPages(station, device, nullptr);
    const double mm = device.logicalDpiX() / 25.4;
    const QString who =
        QStringLiteral("%1 · %2 · %3").arg(Text(station.callSign), Text(station.operatorName), Text(station.date));
    for (std::size_t n = 0; n < pages.size(); ++n) {
        if (n > 0)
            device.newPage();
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Paint& paint : pages[n].items) {
            painter.save();
            paint(painter);
            painter.restore();
        }
        painter.setFont(Face(8));
        painter.setPen(QColor(80, 80, 80));
        const QRectF head(kLeft * mm, 8 * mm, kTextWidth * mm, 6 * mm);
        painter.drawText(head, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Anzeige nach § 9 BEMFV: ") + who);
        const QRectF foot(kLeft * mm, (kPageHeight - 13) * mm, kTextWidth * mm, 6 * mm);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignTop, pages[n].component);
        painter.drawText(foot, Qt::AlignRight | Qt::AlignTop,
                         QStringLiteral("Seite %1 von %2").arg(n + 1).arg(pages.size()));
        painter.restore();
    }
}

std::optional<QString> WriteStationPdf(const Station& station, const QString& path)
{
    // Written beside the target and renamed over it, so that a failure
    // leaves an earlier file as it was.
    const QString partial = path + QStringLiteral(".component");
    {
        QPdfWriter writer(partial);
        writer.setCreator(QStringLiteral("Pegulator"));
        writer.setTitle(QStringLiteral("Anzeige nach § 9 BEMFV: %1").arg(Text(station.callSign)));
        writer.setResolution(600);
        PrepareDocumentDevice(writer);
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("Die Datei „%1“ lässt sich nicht schreiben.").arg(path);
        PaintStationDocuments(station, painter, writer);
        if (!painter.end())
            return QStringLiteral("Die Datei „%1“ ließ sich nicht vollständig schreiben.").arg(path);
    }
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(partial);
        return QStringLiteral("Die Datei „%1“ lässt sich nicht anlegen.").arg(path);
    }
    return std::nullopt;
}

}  // namespace peg
