// SPDX-License-Identifier: GPL-3.0-or-later
#include "site_plan.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "core/copy_text.h"
#include "core/entry.h"
#include "core/separator.h"
#include "core/text.h"

namespace peg {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Plain(Real value) { return static_cast<double>(static_cast<long double>(value)); }

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A distance to the centimetre with the locale's separator, as the station window shows it.
QString Metres(Real d)
{
    const std::string text = FixedText(d, 1, 2);
    return Text(CopyText(text, text, DecimalSeparator()));
}

// Colours that stay apart from each other, from black type and from the
// grey of the neighbours, on the screen and in print.
constexpr std::array<QRgb, 6> kZoneColours = {qRgb(0, 90, 200),  qRgb(200, 30, 30), qRgb(0, 140, 60),
                                              qRgb(210, 120, 0), qRgb(0, 150, 160), qRgb(150, 90, 40)};
constexpr QRgb kGroupColour = qRgb(130, 0, 160);
constexpr QRgb kNeighbourColour = qRgb(110, 110, 110);

std::optional<QPolygonF> OutlineOf(const std::vector<PlanCorner>& corners)
{
    QPolygonF outline;
    outline.reserve(static_cast<qsizetype>(corners.size()));
    for (const PlanCorner& corner : corners) {
        const std::optional<PlanPoint> at = PlanPointOf(corner.x, corner.y);
        if (!at)
            return std::nullopt;
        outline << QPointF(Plain(at->x), Plain(at->y));
    }
    return outline;
}

QString Numbers(const std::vector<std::size_t>& indexes)
{
    QString list;
    for (const std::size_t i : indexes)
        list += (list.isEmpty() ? QString() : QStringLiteral(", ")) + QString::number(i + 1);
    return list;
}

// The contour of a group's zone apart, from the cache where met before.
std::vector<QPolygonF> GroupContour(const std::vector<ZoneSource>& sources, ContourCache* cache)
{
    std::vector<double> key;
    key.reserve(sources.size() * 6);
    for (const ZoneSource& s : sources)
        for (const Real v : {s.at.x, s.at.y, s.figures->e1b, s.figures->h1b, s.figures->e1a, s.figures->h1a})
            key.push_back(Plain(v));
    if (cache != nullptr)
        for (const auto& [met, contour] : cache->kept)
            if (met == key)
                return contour;
    // Beyond the one-point radius from every antenna each r_i exceeds it, so
    // every sum is below 1: the zone lies within that radius of an antenna.
    std::vector<const FarFieldFigures*> figures;
    figures.reserve(sources.size());
    double own = 0;
    for (const ZoneSource& s : sources) {
        figures.push_back(s.figures);
        const double d = Plain(s.figures->d);
        own = own == 0 ? d : std::min(own, d);
    }
    const double radius = Plain(CombinedRadius(figures)) * 1.05 + 0.1;
    QRectF box;
    for (const ZoneSource& s : sources) {
        const QRectF around(Plain(s.at.x) - radius, Plain(s.at.y) - radius, 2 * radius, 2 * radius);
        box = box.isNull() ? around : box.united(around);
    }
    // Cells of a twentieth of the smallest antenna's own distance, no more
    // than 400 a side: the contour is then good to well below a line's width.
    const double cell = std::max(own / 20, std::max(box.width(), box.height()) / 400);
    std::vector<QPolygonF> contour = ZoneContour(ZoneSums(sources), box, cell);
    if (cache != nullptr) {
        constexpr std::size_t kKept = 16;
        if (cache->kept.size() >= kKept)
            cache->kept.erase(cache->kept.begin());
        cache->kept.emplace_back(std::move(key), contour);
    }
    return contour;
}

}  // namespace

SitePlanScene MakeSitePlanScene(const Station& station, const StationResult& result, const SiteCheck& check,
                                ContourCache* cache)
{
    SitePlanScene scene;
    scene.callSign = Text(station.callSign);
    scene.operatorName = Text(station.operatorName);
    scene.address = Text(station.address);
    scene.date = Text(station.date);
    QStringList problems;
    if (!station.north.unread && !station.north.text.empty()) {
        if (const std::optional<Real> north = ConvertText(station.north.text, "."))
            scene.north = Plain(*north);
    } else if (station.north.unread)
        problems << QStringLiteral("Die Nordrichtung enthält keine gültige Zahl; Norden ist oben.");
    if (const std::optional<QPolygonF> area = OutlineOf(station.controllableArea))
        scene.area = *area;
    else
        problems << QStringLiteral("Eine Ecke des kontrollierbaren Bereichs enthält keine gültige Zahl.");
    for (const NeighbourPlot& plot : station.neighbours) {
        if (const std::optional<QPolygonF> outline = OutlineOf(plot.outline))
            scene.neighbours.push_back({Text(plot.use), *outline});
        else
            problems
                << QStringLiteral("Eine Ecke des Grundstücks „%1“ enthält keine gültige Zahl.").arg(Text(plot.use));
    }

    std::map<std::string, std::optional<PlanPoint>> positionOf;
    for (std::size_t i = 0; i < station.antennas.size(); ++i) {
        const StationAntenna& antenna = station.antennas[i];
        const std::optional<PlanPoint> at = PlanPointOf(antenna.x, antenna.y);
        positionOf.emplace(antenna.name, at);
        if (!at) {
            problems << QStringLiteral("Die Lage der Antenne „%1“ enthält keine gültige Zahl.").arg(Text(antenna.name));
            continue;
        }
        const QPointF centre(Plain(at->x), Plain(at->y));
        scene.antennas.push_back({Text(antenna.name), centre});
        if (i >= result.antennas.size() || !result.antennas[i].distance)
            continue;
        SitePlanScene::Zone zone;
        zone.name = Text(antenna.name);
        zone.caption = QStringLiteral("Schutzzone %1: %2 m").arg(zone.name, Metres(*result.antennas[i].distance));
        zone.colour = QColor(kZoneColours[i % kZoneColours.size()]);
        zone.centre = centre;
        zone.radius = Plain(*result.antennas[i].distance);
        if (i < check.antennas.size() && check.antennas[i].checked)
            zone.verdict = Text(check.antennas[i].verdict);
        scene.zones.push_back(std::move(zone));
    }

    for (std::size_t g = 0; g < station.simultaneous.size() && g < result.groups.size(); ++g) {
        const GroupZone& group = result.groups[g];
        if (!group.computed)
            continue;
        std::vector<ZoneSource> sources;
        for (const std::size_t c : station.simultaneous[g]) {
            const auto found = positionOf.find(station.configurations[c].antenna);
            if (found == positionOf.end() || !found->second)
                break;
            sources.push_back({*found->second, &result.configurations[c].far});
        }
        if (sources.size() != station.simultaneous[g].size())
            continue;
        SitePlanScene::Zone zone;
        zone.name = QStringLiteral("Gleichzeitig %1").arg(g + 1);
        zone.colour = QColor(kGroupColour);
        if (group.atOnePoint) {
            zone.caption = QStringLiteral("Gemeinsame Zone „%1“ (Konfigurationen %2), an einem Punkt: %3 m")
                               .arg(zone.name, Numbers(station.simultaneous[g]), Metres(group.radius));
            zone.centre = QPointF(Plain(sources.front().at.x), Plain(sources.front().at.y));
            zone.radius = Plain(group.radius);
        } else {
            zone.caption = QStringLiteral("Gemeinsame Zone „%1“ (Konfigurationen %2), Summe nach Anhang 2")
                               .arg(zone.name, Numbers(station.simultaneous[g]));
            zone.circle = false;
            zone.contour = GroupContour(sources, cache);
        }
        if (g < check.groups.size() && check.groups[g].checked)
            zone.verdict = Text(check.groups[g].verdict);
        scene.zones.push_back(std::move(zone));
    }

    if (!check.problem.empty())
        scene.checkSummary = QStringLiteral("Prüfung nicht möglich: %1").arg(Text(check.problem));
    else if (!check.checked)
        scene.checkSummary = QStringLiteral("Kein kontrollierbarer Bereich angegeben: nichts geprüft.");
    else if (check.allInside)
        scene.checkSummary =
            QStringLiteral("Prüfung: jede Schutzzone endet in der Draufsicht innerhalb des kontrollierbaren "
                           "Bereichs; die Draufsicht genügt.");
    else
        scene.checkSummary = QStringLiteral("Prüfung: nicht jede Schutzzone endet in der Draufsicht innerhalb des "
                                            "kontrollierbaren Bereichs; Seitenansichten sind nötig.");
    scene.problems = problems.join(QLatin1Char(' '));
    return scene;
}

namespace {

// To the last bit: QPointF's own == forgives a relative 10^-12.
bool Same(QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); }

bool Same(const QPolygonF& a, const QPolygonF& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](QPointF p, QPointF q) { return Same(p, q); });
}

}  // namespace

bool SameScene(const SitePlanScene& a, const SitePlanScene& b)
{
    const auto samePlot = [](const SitePlanScene::Plot& p, const SitePlanScene::Plot& q) {
        return p.use == q.use && Same(p.outline, q.outline);
    };
    const auto sameAntenna = [](const SitePlanScene::Antenna& p, const SitePlanScene::Antenna& q) {
        return p.name == q.name && Same(p.at, q.at);
    };
    const auto sameZone = [](const SitePlanScene::Zone& p, const SitePlanScene::Zone& q) {
        return p.name == q.name && p.caption == q.caption && p.colour == q.colour && p.circle == q.circle &&
               Same(p.centre, q.centre) && p.radius == q.radius && p.verdict == q.verdict &&
               p.contour.size() == q.contour.size() &&
               std::equal(p.contour.begin(), p.contour.end(), q.contour.begin(),
                          [](const QPolygonF& l, const QPolygonF& m) { return Same(l, m); });
    };
    return a.callSign == b.callSign && a.operatorName == b.operatorName && a.address == b.address && a.date == b.date &&
           a.north == b.north && Same(a.area, b.area) && a.checkSummary == b.checkSummary && a.problems == b.problems &&
           std::equal(a.neighbours.begin(), a.neighbours.end(), b.neighbours.begin(), b.neighbours.end(), samePlot) &&
           std::equal(a.antennas.begin(), a.antennas.end(), b.antennas.begin(), b.antennas.end(), sameAntenna) &&
           std::equal(a.zones.begin(), a.zones.end(), b.zones.begin(), b.zones.end(), sameZone);
}

std::vector<QPolygonF> ZoneContour(const ZoneSums& sums, const QRectF& box, double cell)
{
    const int nx = std::max(2, static_cast<int>(std::ceil(box.width() / cell)));
    const int ny = std::max(2, static_cast<int>(std::ceil(box.height() / cell)));
    const double dx = box.width() / nx;
    const double dy = box.height() / ny;
    const auto index = [nx](int i, int j) {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(nx + 1) + static_cast<std::size_t>(i);
    };
    // The largest sum at every grid point; inside the zone where it is at
    // least 1.
    std::vector<double> sum(static_cast<std::size_t>((nx + 1) * (ny + 1)));
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            sum[index(i, j)] = sums.LargestAt(box.left() + i * dx, box.top() + j * dy);
    const auto inside = [&](int i, int j) { return sum[index(i, j)] >= 1; };
    // The logarithm of the sum: near 1/r² and 1/r it is close to linear
    // between grid points, so the crossing is placed well; clamped, since
    // the sum is infinite at an antenna. Wanted only at the ends of an edge
    // the contour crosses and at the corners of a saddle: worked out there.
    // (The clamped logarithm is at least 0 exactly where the sum is at least 1.)
    std::vector<double> level(sum.size());
    std::vector<char> known(sum.size(), 0);
    const auto at = [&](int i, int j) {
        const std::size_t k = index(i, j);
        if (known[k] == 0) {
            level[k] = std::clamp(std::log(sum[k]), -50.0, 50.0);
            known[k] = 1;
        }
        return level[k];
    };

    // Each crossing lies on one grid edge: edge 2·(j·(nx+1)+i) runs east
    // from point (i, j), the next number north from it.
    const auto east = [&](int i, int j) { return 2 * (j * (nx + 1) + i); };
    const auto north = [&](int i, int j) { return 2 * (j * (nx + 1) + i) + 1; };
    const auto crossing = [&](int edge) {
        const int point = edge / 2;
        const int i = point % (nx + 1);
        const int j = point / (nx + 1);
        const int i2 = edge % 2 == 0 ? i + 1 : i;
        const int j2 = edge % 2 == 0 ? j : j + 1;
        const double a = at(i, j);
        const double b = at(i2, j2);
        const double t = a == b ? 0.5 : std::clamp(a / (a - b), 0.0, 1.0);
        return QPointF(box.left() + (i + t * (i2 - i)) * dx, box.top() + (j + t * (j2 - j)) * dy);
    };
    // The links between crossings, in the order the cells make them.
    std::vector<std::pair<int, int>> pairs;
    const auto link = [&pairs](int a, int b) { pairs.emplace_back(a, b); };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const bool sw = inside(i, j);
            const bool se = inside(i + 1, j);
            const bool ne = inside(i + 1, j + 1);
            const bool nw = inside(i, j + 1);
            const int s = east(i, j);
            const int e = north(i + 1, j);
            const int n = east(i, j + 1);
            const int w = north(i, j);
            const int kind = (sw ? 1 : 0) | (se ? 2 : 0) | (ne ? 4 : 0) | (nw ? 8 : 0);
            const auto centre = [&] { return 0.25 * (at(i, j) + at(i + 1, j) + at(i + 1, j + 1) + at(i, j + 1)); };
            switch (kind) {
            case 1:
            case 14:
                link(w, s);
                break;
            case 2:
            case 13:
                link(s, e);
                break;
            case 3:
            case 12:
                link(w, e);
                break;
            case 4:
            case 11:
                link(e, n);
                break;
            case 6:
            case 9:
                link(s, n);
                break;
            case 7:
            case 8:
                link(w, n);
                break;
            case 5:  // the saddles: the cell's middle decides which corners join
                if (centre() >= 0) {
                    link(w, n);
                    link(s, e);
                } else {
                    link(w, s);
                    link(e, n);
                }
                break;
            case 10:
                if (centre() >= 0) {
                    link(w, s);
                    link(e, n);
                } else {
                    link(w, n);
                    link(s, e);
                }
                break;
            default:
                break;
            }
        }
    // The crossed edges in rising order, each with the crossings it links
    // to in the order met.
    std::vector<int> edges;
    edges.reserve(2 * pairs.size());
    for (const auto& [a, b] : pairs) {
        edges.push_back(a);
        edges.push_back(b);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    const auto slot = [&edges](int edge) {
        return static_cast<std::size_t>(std::lower_bound(edges.begin(), edges.end(), edge) - edges.begin());
    };
    std::vector<std::vector<int>> links(edges.size());
    for (const auto& [a, b] : pairs) {
        links[slot(a)].push_back(b);
        links[slot(b)].push_back(a);
    }

    // Walk the links into polylines: from the ends of open ones first, then
    // round the closed ones.
    std::vector<QPolygonF> lines;
    std::vector<char> used(edges.size(), 0);
    const auto walk = [&](int start) {
        QPolygonF line;
        int previous = -1;
        int current = start;
        while (true) {
            used[slot(current)] = 1;
            line << crossing(current);
            const std::vector<int>& next = links[slot(current)];
            int step = -1;
            for (const int candidate : next)
                if (candidate != previous && used[slot(candidate)] == 0) {
                    step = candidate;
                    break;
                }
            if (step < 0) {
                // Closed: back at the start.
                if (next.size() == 2 && (next[0] == start || next[1] == start) && line.size() > 2)
                    line << line.front();
                break;
            }
            previous = current;
            current = step;
        }
        lines.push_back(std::move(line));
    };
    for (std::size_t k = 0; k < edges.size(); ++k)
        if (links[k].size() == 1 && used[k] == 0)
            walk(edges[k]);
    for (std::size_t k = 0; k < edges.size(); ++k)
        if (used[k] == 0)
            walk(edges[k]);
    return lines;
}

namespace {

// The page's direction of a plan vector turned by north (clockwise, as a
// compass turns): x right, y up.
QPointF Turned(QPointF metres, double north)
{
    const double a = north * kPi / 180;
    return {metres.x() * std::cos(a) + metres.y() * std::sin(a), -metres.x() * std::sin(a) + metres.y() * std::cos(a)};
}

// The plan's extent, turned, in metres: every outline, antenna and zone.
QRectF TurnedExtent(const SitePlanScene& scene)
{
    // Kept as bounds, not as a QRectF: uniting a rectangle with a point
    // (an empty rectangle) would leave the point out.
    bool any = false;
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
    const auto add = [&](QPointF p, double r) {
        left = any ? std::min(left, p.x() - r) : p.x() - r;
        right = any ? std::max(right, p.x() + r) : p.x() + r;
        bottom = any ? std::min(bottom, p.y() - r) : p.y() - r;
        top = any ? std::max(top, p.y() + r) : p.y() + r;
        any = true;
    };
    for (const QPointF& p : scene.area)
        add(Turned(p, scene.north), 0);
    for (const SitePlanScene::Plot& plot : scene.neighbours)
        for (const QPointF& p : plot.outline)
            add(Turned(p, scene.north), 0);
    for (const SitePlanScene::Antenna& antenna : scene.antennas)
        add(Turned(antenna.at, scene.north), 0);
    for (const SitePlanScene::Zone& zone : scene.zones) {
        if (zone.circle)
            add(Turned(zone.centre, scene.north), zone.radius);
        for (const QPolygonF& line : zone.contour)
            for (const QPointF& p : line)
                add(Turned(p, scene.north), 0);
    }
    if (!any)
        return {};
    // A plan of one point still has an extent to draw.
    return {left, bottom, std::max(right - left, 1e-3), std::max(top - bottom, 1e-3)};
}

// Device units per point of type.
double PointSize(const QPainter& painter) { return painter.device()->logicalDpiY() / 72.0; }

QFont PlanFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The strips the box keeps free of the plan: the scale bar's below, the
// north arrow's at the right, in points.
constexpr double kScaleStrip = 30;
constexpr double kNorthStrip = 34;

// A round step for the scale bar: 1, 2 or 5 times a power of ten metres,
// the largest of which three steps take at most `metres`.
double ScaleStep(double metres)
{
    double step = std::pow(10.0, std::floor(std::log10(std::max(metres / 3, 1e-3))));
    for (const double factor : {5.0, 2.0, 1.0})
        if (3 * factor * step <= metres)
            return factor * step;
    return step / 2;
}

QString StepText(double metres)
{
    QString text = QString::number(metres, 'g', 6);
    text.replace(QLatin1Char('.'), QString::fromStdString(DecimalSeparator()));
    return text;
}

// A polyline with the points dropped that lie within `tolerance` of the
// chord between the points kept either side of them (Douglas and Peucker):
// the contour of a zone apart comes from a fine grid in many short steps,
// and stroking each of them, dashed, is most of drawing it. A closed line
// (first point again at the end) keeps both ends, so it stays closed.
QPolygonF Simplified(const QPolygonF& line, double tolerance)
{
    const qsizetype n = line.size();
    if (n < 3)
        return line;
    std::vector<char> keep(static_cast<std::size_t>(n), 0);
    keep.front() = 1;
    keep.back() = 1;
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    spans.reserve(64);
    spans.emplace_back(0, n - 1);
    const double limit = tolerance * tolerance;
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const QPointF a = line[first];
        const QPointF chord = line[last] - a;
        const double length = QPointF::dotProduct(chord, chord);
        double farthest = -1;
        qsizetype at = -1;
        for (qsizetype i = first + 1; i < last; ++i) {
            const QPointF d = line[i] - a;
            // The squared distance from the chord, or from its point where
            // it has no length (a closed line's ends).
            const double cross = chord.x() * d.y() - chord.y() * d.x();
            const double away = length > 0 ? cross * cross / length : QPointF::dotProduct(d, d);
            if (away > farthest) {
                farthest = away;
                at = i;
            }
        }
        if (at < 0 || farthest <= limit)
            continue;
        keep[static_cast<std::size_t>(at)] = 1;
        spans.emplace_back(first, at);
        spans.emplace_back(at, last);
    }
    QPolygonF kept;
    kept.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        if (keep[static_cast<std::size_t>(i)] != 0)
            kept << line[i];
    return kept;
}

}  // namespace

int PlanScaleFitting(const SitePlanScene& scene, double widthMm, double heightMm)
{
    const QRectF extent = TurnedExtent(scene);
    if (extent.isNull())
        return 0;
    constexpr double kMmPerPoint = 25.4 / 72;
    const double w = widthMm - kNorthStrip * kMmPerPoint;
    const double h = heightMm - kScaleStrip * kMmPerPoint;
    const double needed = std::max(extent.width() * 1000 / w, extent.height() * 1000 / h);
    for (double power = 1; power < 1e9; power *= 10)
        for (const double factor : {1.0, 2.0, 2.5, 5.0})
            if (factor * power >= needed)
                return static_cast<int>(factor * power);
    return 0;
}

QString PlanScaleProblem(const SitePlanScene& scene, double widthMm, double heightMm)
{
    if (PlanScaleFitting(scene, widthMm, heightMm) > 0)
        return {};
    if (TurnedExtent(scene).isNull())
        return QStringLiteral("Kein Lageplan: weder Grenze noch Antennen mit Lage");
    // The largest scale PlanScaleFitting tries is 1:500 000 000; a safety
    // zone that needs a smaller one is some 10^5 km across.
    const SitePlanScene::Zone* largest = nullptr;
    for (const SitePlanScene::Zone& zone : scene.zones)
        if (zone.circle && (largest == nullptr || !(zone.radius <= largest->radius)))
            largest = &zone;
    if (largest == nullptr || !std::isfinite(largest->radius) || largest->radius < 1e4)
        return QStringLiteral("Kein Lageplan: Grenze und Antennen liegen für jeden Maßstab zu weit auseinander");
    // Three figures and the power of ten: the radius is far beyond the
    // centimetres of the legend.
    int power = static_cast<int>(std::floor(std::log10(largest->radius)));
    QString mantissa = QString::number(largest->radius / std::pow(10.0, power), 'f', 2);
    if (mantissa == QLatin1String("10.00")) {  // 9.995 and up
        mantissa = QStringLiteral("1.00");
        ++power;
    }
    mantissa.replace(QLatin1Char('.'), QString::fromStdString(DecimalSeparator()));
    return QStringLiteral("Kein Lageplan: Die Schutzzone „%1“ (Radius %2 · 10^%3 m) ist für jeden Maßstab zu groß")
        .arg(largest->name, mantissa)
        .arg(power);
}

PlanFrame DrawSitePlan(QPainter& painter, const SitePlanScene& scene, const QRectF& box, double unitsPerMetre,
                       unsigned parts)
{
    const double pt = PointSize(painter);
    // A few points inside the box, so that the area's thick edge is not cut.
    const double inset = 3 * pt;
    const QRectF planBox(box.left() + inset, box.top() + inset, box.width() - kNorthStrip * pt - 2 * inset,
                         box.height() - kScaleStrip * pt - 2 * inset);
    const QRectF extent = TurnedExtent(scene);
    PlanFrame frame;
    if (extent.isNull() || planBox.width() <= 0 || planBox.height() <= 0)
        return frame;
    frame.unitsPerMetre = unitsPerMetre > 0 ? unitsPerMetre
                                            : std::min(planBox.width() / std::max(extent.width(), 1e-3),
                                                       planBox.height() / std::max(extent.height(), 1e-3));
    frame.centre = planBox.center();
    frame.middle = extent.center();
    const double k = frame.unitsPerMetre;
    const QPointF middle = frame.middle;
    const auto place = [&](QPointF metres) {
        const QPointF t = Turned(metres, scene.north) - middle;
        return QPointF(frame.centre.x() + t.x() * k, frame.centre.y() - t.y() * k);
    };
    const auto placed = [&](const QPolygonF& outline) {
        QPolygonF page;
        page.reserve(outline.size());
        for (const QPointF& p : outline)
            page << place(p);
        return page;
    };

    // A tenth of the device's pixel in the painter's units.
    const QTransform toDevice = painter.deviceTransform();
    const double pixel = std::sqrt(std::abs(toDevice.determinant()));
    const double tolerance = 0.1 / (pixel > 0 ? pixel : 1);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(box);

    // The neighbours first, the zones over them, the area's edge over those.
    for (const SitePlanScene::Plot& plot : scene.neighbours) {
        if ((parts & PlanPlots) == 0)
            break;
        painter.setPen(QPen(QColor(kNeighbourColour), 0.8 * pt));
        painter.setBrush(QColor(235, 235, 235));
        const QPolygonF page = placed(plot.outline);
        painter.drawPolygon(page);
    }
    // The zones apart first: each holds its antennas' own circles nearly
    // edge to edge, and a circle's line drawn over the dashes stays seen.
    std::vector<const SitePlanScene::Zone*> order;
    order.reserve(scene.zones.size());
    for (const SitePlanScene::Zone& zone : scene.zones)
        if (!zone.circle)
            order.push_back(&zone);
    for (const SitePlanScene::Zone& zone : scene.zones)
        if (zone.circle)
            order.push_back(&zone);
    for (const SitePlanScene::Zone* drawn : order) {
        if ((parts & PlanZones) == 0)
            break;
        const SitePlanScene::Zone& zone = *drawn;
        QColor fill = zone.colour;
        fill.setAlpha(40);
        painter.setBrush(fill);
        if (zone.circle) {
            painter.setPen(QPen(zone.colour, 1.2 * pt));
            const double r = zone.radius * k;
            painter.drawEllipse(place(zone.centre), r, r);
            continue;
        }
        // Placed and thinned to a tenth of the device's pixel: the line
        // drawn moves by no more than that, and keeps a fraction of its
        // points.
        std::vector<QPolygonF> lines;
        lines.reserve(zone.contour.size());
        for (const QPolygonF& line : zone.contour)
            lines.push_back(Simplified(placed(line), tolerance));
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        for (const QPolygonF& line : lines)
            path.addPolygon(line);
        painter.setPen(Qt::NoPen);
        painter.drawPath(path);
        QPen pen(zone.colour, 1.2 * pt, Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        for (const QPolygonF& line : lines)
            painter.drawPolyline(line);
    }
    if (!scene.area.isEmpty() && (parts & PlanEdges) != 0) {
        painter.setPen(QPen(Qt::black, 1.8 * pt, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(placed(scene.area));
    }
    // The neighbours' uses over everything, in the middle of each plot.
    painter.setFont(PlanFont(7, false));
    painter.setPen(QColor(kNeighbourColour));
    for (const SitePlanScene::Plot& plot : scene.neighbours) {
        if ((parts & PlanEdges) == 0)
            break;
        const QPolygonF page = placed(plot.outline);
        QPointF sum;
        for (const QPointF& p : page)
            sum += p;
        const QPointF mid = page.isEmpty() ? sum : sum / static_cast<double>(page.size());
        const QRectF label(mid.x() - 60 * pt, mid.y() - 10 * pt, 120 * pt, 20 * pt);
        painter.drawText(label, Qt::AlignCenter | Qt::TextWordWrap, plot.use);
    }
    // The antennas: a dot and the name beside it, on a pale ground so that
    // a zone's edge under it does not cross the letters.
    painter.setFont(PlanFont(7.5, true));
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Each name goes to the first of eight places around its dot that
    // covers no dot and no name placed before, else to the least covered.
    std::vector<QRectF> taken;
    taken.reserve(2 * scene.antennas.size());
    for (const SitePlanScene::Antenna& antenna : scene.antennas) {
        const QPointF at = place(antenna.at);
        taken.emplace_back(at.x() - 2 * pt, at.y() - 2 * pt, 4 * pt, 4 * pt);
    }
    for (const SitePlanScene::Antenna& antenna : scene.antennas) {
        if ((parts & PlanAntennas) == 0)
            break;
        const QPointF at = place(antenna.at);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(at, 1.8 * pt, 1.8 * pt);
        // A name wider than the plan is shortened; one beside the plan's edge
        // goes to a place inside it, or is pushed in.
        const QString name = metrics.elidedText(antenna.name, Qt::ElideRight, std::max(0.0, box.width() - 4 * pt));
        const QRectF text = metrics.boundingRect(name);
        const double w = text.width() + 2 * pt;
        const double h = text.height();
        const double gap = 3 * pt;
        const std::array<QPointF, 8> corners = {{
            {at.x() + gap, at.y() - gap - h},      // north-east
            {at.x() - gap - w, at.y() - gap - h},  // north-west
            {at.x() + gap, at.y() + gap},          // south-east
            {at.x() - gap - w, at.y() + gap},      // south-west
            {at.x() + gap, at.y() - h / 2},        // east
            {at.x() - gap - w, at.y() - h / 2},    // west
            {at.x() - w / 2, at.y() - gap - h},    // north
            {at.x() - w / 2, at.y() + gap},        // south
        }};
        QRectF label;
        double least = -1;
        for (const QPointF& corner : corners) {
            const QRectF candidate(corner, QSizeF(w, h));
            // Beyond the plan's edge counts twice what a covered name does.
            const QRectF within = candidate.intersected(box);
            double covered =
                box.contains(candidate) ? 0 : 2 * (w * h - (within.isValid() ? within.width() * within.height() : 0));
            for (const QRectF& other : taken) {
                const QRectF overlap = candidate.intersected(other);
                covered += overlap.isValid() ? overlap.width() * overlap.height() : 0;
            }
            if (least < 0 || covered < least) {
                least = covered;
                label = candidate;
            }
            if (covered == 0)
                break;
        }
        label.moveLeft(std::clamp(label.left(), box.left(), std::max(box.left(), box.right() - label.width())));
        label.moveTop(std::clamp(label.top(), box.top(), std::max(box.top(), box.bottom() - label.height())));
        taken.push_back(label);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 200));
        painter.drawRect(label);
        painter.setPen(Qt::black);
        painter.drawText(label, Qt::AlignCenter, name);
    }
    painter.setClipping(false);
    if ((parts & PlanMarks) == 0) {
        painter.restore();
        return frame;
    }

    // North: an arrow in the strip at the right, turned as the plan is.
    const QPointF arrowCentre(box.right() - kNorthStrip * pt / 2, box.top() + 30 * pt);
    const QPointF up = Turned({0, 1}, scene.north);
    const QPointF tip(arrowCentre.x() + up.x() * 14 * pt, arrowCentre.y() - up.y() * 14 * pt);
    const QPointF tail(arrowCentre.x() - up.x() * 14 * pt, arrowCentre.y() + up.y() * 14 * pt);
    const QPointF side(up.y() * 5 * pt, up.x() * 5 * pt);
    const QPointF back(arrowCentre.x() + up.x() * 2 * pt, arrowCentre.y() - up.y() * 2 * pt);
    painter.setPen(QPen(Qt::black, 0.8 * pt));
    painter.drawLine(tail, tip);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF({tip, back + side, back - side}));
    painter.setFont(PlanFont(9, true));
    const QPointF letter(tip.x() + up.x() * 7 * pt, tip.y() - up.y() * 7 * pt);
    painter.drawText(QRectF(letter.x() - 8 * pt, letter.y() - 7 * pt, 16 * pt, 14 * pt), Qt::AlignCenter,
                     QStringLiteral("N"));

    // The scale bar: three steps, black and white, labelled below.
    const double step = ScaleStep(0.5 * planBox.width() / k);
    const double stepUnits = step * k;
    const double barTop = box.bottom() - kScaleStrip * pt + 8 * pt;
    const double barHeight = 4 * pt;
    painter.setFont(PlanFont(7));
    const QFontMetricsF small(painter.font(), painter.device());
    for (int s = 0; s < 3; ++s) {
        const QRectF block(box.left() + s * stepUnits, barTop, stepUnits, barHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(s % 2 == 0 ? Qt::black : Qt::white);
        painter.drawRect(block);
    }
    painter.setPen(QPen(Qt::black, 0.5 * pt));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(box.left(), barTop, 3 * stepUnits, barHeight));
    for (int s = 0; s <= 3; ++s) {
        QString label = StepText(s * step);
        if (s == 3)
            label += QStringLiteral(" m");
        const double w = small.horizontalAdvance(label);
        const double x =
            box.left() + s * stepUnits - (s == 3 ? small.horizontalAdvance(StepText(s * step)) / 2 : w / 2);
        painter.drawText(QPointF(std::max(box.left(), x), barTop + barHeight + 2 * pt + small.ascent()), label);
    }
    painter.restore();
    return frame;
}

double DrawPlanLegend(QPainter& painter, const SitePlanScene& scene, const QRectF& box, int columns, bool paint,
                      bool operatorLines)
{
    return DrawPlanLegend(painter, scene, box, columns, paint, operatorLines, nullptr);
}

double DrawPlanLegend(QPainter& painter, const SitePlanScene& scene, const QRectF& box, int columns, bool paint,
                      bool operatorLines, LegendCache* cache)
{
    return DrawPlanLegend(painter, scene, box, columns, paint, operatorLines, cache, nullptr);
}

double DrawPlanLegend(QPainter& painter, const SitePlanScene& scene, const QRectF& box, int columns, bool paint,
                      bool operatorLines, LegendCache* cache, LegendUnits* units)
{
    const double pt = PointSize(painter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = PlanFont(8);
    const QFont bold = PlanFont(8, true);
    const double sign = 16 * pt;  // the width of a sign before its text
    const double gap = 8 * pt;
    columns = std::max(1, columns);
    const double columnWidth = (box.width() - (columns - 1) * gap) / columns;
    double y = box.top();

    // The units in turn: each is recorded with its band and what it shows
    // (with `units`), and painted where `units->only` marks it, over white.
    std::size_t unit = 0;
    bool painting = paint;
    const auto begin = [&](const QString& shows) {
        if (units == nullptr)
            return;
        if (units->only == nullptr)
            units->shown.push_back(shows);
        else if (unit < units->only->size() && (*units->only)[unit] != 0) {
            painting = paint;
            if (painting)
                painter.fillRect(units->bands[unit], Qt::white);
        } else
            painting = false;
    };
    const auto end = [&](const QRectF& band) {
        if (units != nullptr && units->only == nullptr)
            units->bands.push_back(band);
        ++unit;
    };

    // A paragraph of text at (x, y) of the given width; returns its height.
    const int dpi = painter.device()->logicalDpiY();
    const auto paragraph = [&](const QString& text, const QFont& face, double x, double top, double width) {
        painter.setFont(face);
        const auto measured = [&] {
            const QFontMetricsF metrics(face, painter.device());
            return metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text).height();
        };
        double height = 0;
        if (cache == nullptr)
            height = measured();
        else if (const auto key = std::make_tuple(text, face.bold(), width, dpi); cache->heights.count(key) != 0)
            height = cache->heights.at(key);
        else {
            height = measured();
            // A few dozen texts between two resizes; a long session of
            // typing starts afresh now and then.
            if (cache->heights.size() >= 512)
                cache->heights.clear();
            cache->heights.emplace(key, height);
        }
        const QRectF area(x, top, width, height + 1);
        if (painting) {
            painter.setPen(Qt::black);
            painter.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        }
        return height;
    };

    // The signs, in the columns.
    struct Entry {
        int kind;  // 0 the area's edge, 1 a neighbour, 2 an antenna, 3 a circle, 4 a contour
        QColor colour;
        QString text;
        QString verdict;
    };
    std::vector<Entry> entries;
    entries.push_back({0, Qt::black, QStringLiteral("Grenze des kontrollierbaren Bereichs"), {}});
    if (!scene.neighbours.empty())
        entries.push_back({1, QColor(kNeighbourColour), QStringLiteral("Nachbargrundstück mit seiner Nutzung"), {}});
    entries.push_back({2, Qt::black, QStringLiteral("Antenne mit ihrem Namen"), {}});
    for (const SitePlanScene::Zone& zone : scene.zones)
        entries.push_back({zone.circle ? 3 : 4, zone.colour, zone.caption, zone.verdict});
    const std::size_t perColumn = (entries.size() + static_cast<std::size_t>(columns) - 1) / columns;
    double tallest = 0;
    for (int c = 0; c < columns; ++c) {
        double top = y;
        const double x = box.left() + c * (columnWidth + gap);
        for (std::size_t e = c * perColumn; e < std::min(entries.size(), (c + 1) * perColumn); ++e) {
            const Entry& entry = entries[e];
            begin(
                QStringLiteral("%1 %2 %3\n%4").arg(entry.kind).arg(entry.colour.rgba()).arg(entry.text, entry.verdict));
            double h = paragraph(entry.text, font, x + sign, top, columnWidth - sign);
            if (!entry.verdict.isEmpty())
                h +=
                    paragraph(QStringLiteral("Prüfung: ") + entry.verdict, font, x + sign, top + h, columnWidth - sign);
            if (painting) {
                const QPointF mid(x + sign / 2 - 2 * pt, top + 5.5 * pt);
                QColor fill = entry.colour;
                fill.setAlpha(40);
                switch (entry.kind) {
                case 0:
                    painter.setPen(QPen(Qt::black, 1.8 * pt));
                    painter.drawLine(QPointF(x, mid.y()), QPointF(x + sign - 5 * pt, mid.y()));
                    break;
                case 1:
                    painter.setPen(QPen(entry.colour, 0.8 * pt));
                    painter.setBrush(QColor(235, 235, 235));
                    painter.drawRect(QRectF(x, mid.y() - 4 * pt, sign - 5 * pt, 8 * pt));
                    break;
                case 2:
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(Qt::black);
                    painter.drawEllipse(mid, 1.8 * pt, 1.8 * pt);
                    break;
                case 3:
                    painter.setPen(QPen(entry.colour, 1.2 * pt));
                    painter.setBrush(fill);
                    painter.drawEllipse(mid, 4.5 * pt, 4.5 * pt);
                    break;
                default:
                    painter.setPen(QPen(entry.colour, 1.2 * pt, Qt::DashLine));
                    painter.setBrush(fill);
                    painter.drawRoundedRect(QRectF(x, mid.y() - 4 * pt, sign - 5 * pt, 8 * pt), 3 * pt, 3 * pt);
                    break;
                }
            }
            // The band holds the sign's pen and its edge's shading above
            // and below the text, the square cap left of it, and the
            // shading of the type's lowest and highest row.
            const double above = std::min(-1.0, 0.4 * pt - 1.5);
            const double left = x - pt - 1;
            end(QRectF(left, top + above, x + columnWidth - left, std::max(h + 2, 10.6 * pt + 1.5) - above));
            top += h + 3 * pt;
        }
        tallest = std::max(tallest, top - y);
    }
    y += tallest + 3 * pt;
    // A line below the signs, across the box.
    const auto line = [&](const QString& text, const QFont& face, double after) {
        begin(QString::number(static_cast<int>(face.bold())) + text);
        const double h = paragraph(text, face, box.left(), y, box.width());
        end(QRectF(box.left(), y - 1, box.width(), h + 3));
        y += h + after;
    };
    line(scene.checkSummary, bold, 3 * pt);
    if (!scene.problems.isEmpty())
        line(scene.problems, font, 3 * pt);
    if (!operatorLines) {
        painter.restore();
        return y - box.top();
    }
    QString who = scene.operatorName;
    if (!scene.callSign.isEmpty())
        who += (who.isEmpty() ? QString() : QStringLiteral(", ")) + scene.callSign;
    line(QStringLiteral("Betreiber: ") + who, font, 0);
    line(QStringLiteral("Standort: ") + scene.address, font, 0);
    line(QStringLiteral("Datum der Anzeige: ") + scene.date, font, 0);
    painter.restore();
    return y - box.top();
}

SitePlanView::SitePlanView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Lageplan"));
}

void SitePlanView::SetStation(const Station& station, const StationResult& result, const SiteCheck& check)
{
    SetScene(MakeSitePlanScene(station, result, check, &contours_));
}

void SitePlanView::SetScene(SitePlanScene scene)
{
    if (SameScene(scene, scene_))
        return;
    scene_ = std::move(scene);
    setAccessibleDescription(scene_.checkSummary);
    stale_ = true;
    update();
}

QSize SitePlanView::sizeHint() const { return {640, 420}; }
QSize SitePlanView::minimumSizeHint() const { return {480, 320}; }

namespace {

// The parts of a scene that the layers under and over the zones show.
SitePlanScene StillOf(const SitePlanScene& scene)
{
    SitePlanScene still;
    still.north = scene.north;
    still.area = scene.area;
    still.neighbours = scene.neighbours;
    return still;
}

// The parts of a scene the legend shows: its texts and signs.
SitePlanScene LegendOf(const SitePlanScene& scene)
{
    SitePlanScene legend;
    legend.callSign = scene.callSign;
    legend.operatorName = scene.operatorName;
    legend.address = scene.address;
    legend.date = scene.date;
    legend.checkSummary = scene.checkSummary;
    legend.problems = scene.problems;
    // Of the plots, only whether there are any.
    if (!scene.neighbours.empty())
        legend.neighbours.emplace_back();
    legend.zones.reserve(scene.zones.size());
    for (const SitePlanScene::Zone& zone : scene.zones) {
        SitePlanScene::Zone sign;
        sign.caption = zone.caption;
        sign.colour = zone.colour;
        sign.circle = zone.circle;
        sign.verdict = zone.verdict;
        legend.zones.push_back(std::move(sign));
    }
    return legend;
}

// Rectangles and frames compared to the last bit (QRectF's == is fuzzy).
bool SameRect(const QRectF& a, const QRectF& b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

bool SameFrame(const PlanFrame& a, const PlanFrame& b)
{
    return a.unitsPerMetre == b.unitsPerMetre && a.centre.x() == b.centre.x() && a.centre.y() == b.centre.y() &&
           a.middle.x() == b.middle.x() && a.middle.y() == b.middle.y();
}

// The rectangle of a transparent layer's pixels that are not clear, in
// device pixels; empty where it is clear throughout.
QRect Painted(const QPixmap& layer)
{
    const QImage image = layer.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A layer laid over what is drawn (or in its place), pixel for pixel,
// within `within` (device pixels).
void Lay(QPainter& painter, const QPixmap& layer, const QRect& within,
         QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver)
{
    if (within.isEmpty())
        return;
    painter.save();
    painter.setClipping(false);
    painter.setCompositionMode(mode);
    painter.drawPixmap(QPointF(within.topLeft()) / layer.devicePixelRatio(), layer, QRectF(within));
    painter.restore();
}

}  // namespace

SitePlanView::Layout SitePlanView::Arrange(QPainter& painter) const
{
    Layout layout;
    layout.all = QRectF(rect()).adjusted(8, 8, -8, -8);
    const QRectF& all = layout.all;
    // The legend at the right where it fits there beside a plan wider than
    // tall, else below, as tall as it needs; cut at the foot where neither.
    const double side = std::clamp(all.width() * 0.38, 180.0, 320.0);
    LegendCache* const cache = &legend_;
    const bool whole =
        DrawPlanLegend(painter, scene_, QRectF(0, 0, side, all.height()), 1, false, true, cache) <= all.height();
    const double sideHeight = DrawPlanLegend(painter, scene_, QRectF(0, 0, side, all.height()), 1, false, whole, cache);
    const int columns = all.width() >= 480 ? 2 : 1;
    const double below = DrawPlanLegend(painter, scene_, all, columns, false, true, cache);
    const bool wide = all.width() >= 1.2 * all.height();
    if ((sideHeight <= all.height() && (wide || below > 0.5 * all.height())) || below > 0.6 * all.height()) {
        layout.plan = QRectF(all.left(), all.top(), all.width() - side - 8, all.height());
        layout.legend = QRectF(all.right() - side, all.top(), side, all.height());
        layout.columns = 1;
        layout.operatorLines = whole;
    } else {
        layout.plan = QRectF(all.left(), all.top(), all.width(), all.height() - below - 8);
        layout.legend = QRectF(all.left(), all.bottom() - below, all.width(), below);
        layout.columns = columns;
        layout.operatorLines = true;
    }
    return layout;
}

void SitePlanView::Draw(QPainter& painter, const Layout& layout) const
{
    painter.fillRect(rect(), Qt::white);
    painter.setClipRect(layout.all);
    DrawSitePlan(painter, scene_, layout.plan);
    DrawPlanLegend(painter, scene_, layout.legend, layout.columns, true, layout.operatorLines, &legend_);
}

void SitePlanView::Redraw()
{
    // The layout depends on the legend's texts and the widget's size alone.
    SitePlanScene legend = LegendOf(scene_);
    Layout layout;
    PlanFrame frame;
    {
        QPainter painter(&drawn_);
        if (arranged_ && SameScene(legend, arrangedFor_))
            layout = arrangement_;
        else {
            layout = Arrange(painter);
            arrangement_ = layout;
            arrangedFor_ = legend;
            arranged_ = true;
        }
        frame = DrawSitePlan(painter, scene_, layout.plan, 0, 0);
    }
    SitePlanScene still = StillOf(scene_);
    const bool sameFrame = framed_ && frame.unitsPerMetre > 0 && SameFrame(frame, frame_) &&
                           SameRect(layout.all, layout_.all) && SameRect(layout.plan, layout_.plan) &&
                           SameScene(still, still_);
    // The legend's part of the widget: beside the plan or below it, halfway
    // across the gap between them; the plan paints nothing there.
    const bool beside = layout.legend.left() > layout.plan.right();
    const QRect legendArea =
        beside ? QRect(QPoint(static_cast<int>(std::floor(layout.plan.right() + 4)), 0), rect().bottomRight())
               : QRect(QPoint(0, static_cast<int>(std::floor(layout.plan.bottom() + 4))), rect().bottomRight());
    const qreal ratio = drawn_.devicePixelRatio();
    const QRect legendPixels(QPoint(qRound(legendArea.left() * ratio), qRound(legendArea.top() * ratio)),
                             drawn_.rect().bottomRight());
    if (sameFrame && !layered_ && !unlayered_) {
        // The layers that do not move with the zones, for this and the next
        // drawings in the same frame.
        const auto layerOf = [&](const QColor& ground, unsigned part) {
            QPixmap layer(drawn_.size());
            layer.setDevicePixelRatio(ratio);
            layer.fill(ground);
            QPainter painter(&layer);
            painter.setClipRect(layout.all);
            DrawSitePlan(painter, scene_, layout.plan, 0, part);
            painter.end();
            return layer;
        };
        ground_ = layerOf(Qt::white, PlanPlots);
        const auto over = [&](QPixmap& layer, QRect& within, unsigned part) {
            layer = layerOf(Qt::transparent, part);
            within = Painted(layer);
        };
        over(edges_, edgesRect_, PlanEdges);
        over(marks_, marksRect_, PlanMarks);
        layered_ = true;
        // The north arrow turned east may reach into the legend, which is
        // drawn over it: not drawn in layers then.
        unlayered_ = marksRect_.intersects(legendPixels) || edgesRect_.intersects(legendPixels);
        legendScene_ = {};
        layout_.legend = {};
        composed_ = false;
    }
    if (!sameFrame || unlayered_) {
        // Another frame, plan or widget: drawn whole, as on the page. The
        // layers are made when the next drawing keeps the frame.
        QPainter painter(&drawn_);
        Draw(painter, layout);
        if (!sameFrame) {
            framed_ = true;
            layered_ = false;
            unlayered_ = false;
        }
        frame_ = frame;
        layout_ = layout;
        still_ = std::move(still);
        composed_ = false;
        return;
    }
    if (!SameRect(layout.legend, layout_.legend) || layout.columns != layout_.columns ||
        layout.operatorLines != layout_.operatorLines || !SameScene(legend, legendScene_)) {
        QPainter painter(&ground_);
        painter.setClipRect(layout.all.intersected(QRectF(legendArea)));
        // Where only texts of the same heights changed (a radius, a
        // verdict), those units alone are painted anew over white.
        bool whole = !SameRect(layout.legend, layout_.legend) || layout.columns != layout_.columns ||
                     layout.operatorLines != layout_.operatorLines;
        LegendUnits before;
        LegendUnits after;
        if (!whole) {
            DrawPlanLegend(painter, legendScene_, layout.legend, layout.columns, false, layout.operatorLines, &legend_,
                           &before);
            DrawPlanLegend(painter, scene_, layout.legend, layout.columns, false, layout.operatorLines, &legend_,
                           &after);
            whole = before.bands.size() != after.bands.size() ||
                    !std::equal(before.bands.begin(), before.bands.end(), after.bands.begin(), SameRect);
            // A band painted anew over another would wipe part of it.
            for (std::size_t u = 0; u < after.bands.size() && !whole; ++u)
                for (std::size_t v = 0; v < after.bands.size() && !whole; ++v)
                    whole = u != v && before.shown[u] != after.shown[u] && after.bands[u].intersects(after.bands[v]);
        }
        if (whole) {
            painter.fillRect(legendArea, Qt::white);
            DrawPlanLegend(painter, scene_, layout.legend, layout.columns, true, layout.operatorLines, &legend_);
        } else {
            std::vector<char> changed(after.bands.size(), 0);
            for (std::size_t u = 0; u < changed.size(); ++u)
                changed[u] = before.shown[u] != after.shown[u] ? 1 : 0;
            after.only = &changed;
            DrawPlanLegend(painter, scene_, layout.legend, layout.columns, true, layout.operatorLines, &legend_,
                           &after);
        }
        legendScene_ = std::move(legend);
        composed_ = false;
    }
    layout_ = layout;
    // The ground copied, the zones drawn on it, the edges laid over them,
    // the antennas drawn and the marks laid over all. Where the last drawing
    // was made so on the same ground, its legend's part is the ground's
    // already and only the plan's part is copied.
    const QRect planPixels = beside ? QRect(QPoint(0, 0), QPoint(legendPixels.left() - 1, drawn_.height() - 1))
                                    : QRect(QPoint(0, 0), QPoint(drawn_.width() - 1, legendPixels.top() - 1));
    QPainter painter(&drawn_);
    Lay(painter, ground_, composed_ ? planPixels : drawn_.rect(), QPainter::CompositionMode_Source);
    composed_ = true;
    painter.setClipRect(layout.all);
    DrawSitePlan(painter, scene_, layout.plan, 0, PlanZones);
    Lay(painter, edges_, edgesRect_);
    DrawSitePlan(painter, scene_, layout.plan, 0, PlanAntennas);
    Lay(painter, marks_, marksRect_);
}

void SitePlanView::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawn_.size() != size() * ratio || drawn_.devicePixelRatio() != ratio) {
        drawn_ = QPixmap(size() * ratio);
        drawn_.setDevicePixelRatio(ratio);
        stale_ = true;
        framed_ = false;
        layered_ = false;
        arranged_ = false;
        composed_ = false;
    }
    if (stale_) {
        // Every drawing fills the whole pixmap: the old one leaves nothing.
        Redraw();
        stale_ = false;
    }
    QPainter painter(this);
    painter.drawPixmap(event->rect(), drawn_,
                       QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio));
}

void SitePlanView::resizeEvent(QResizeEvent* event)
{
    drawn_ = QPixmap();
    legend_.heights.clear();
    QWidget::resizeEvent(event);
}

void SitePlanView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        stale_ = true;
        framed_ = false;
        layered_ = false;
        arranged_ = false;
        composed_ = false;
    }
    QWidget::changeEvent(event);
}

}  // namespace peg
