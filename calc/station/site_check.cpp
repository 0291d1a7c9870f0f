// SPDX-License-Identifier: GPL-3.0-or-later
#include "site_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <utility>

#include "core/entry.h"
#include "core/fault.h"

namespace peg {

namespace {

// The geometry runs in double, as the zone search of station.cpp: the
// plan's metres come from 40-bit numbers, which double holds exactly, and
// every answer is wanted to the millimetre. Only the orientation tests of
// the outline's own check run in the wider long double, so that collinear
// corners typed as decimals come out collinear.
struct P {
    double x = 0;
    double y = 0;
};

double Plain(Real value) { return static_cast<double>(static_cast<long double>(value)); }
P Plain(PlanPoint p) { return {Plain(p.x), Plain(p.y)}; }
Real Kept(double value) { return Store(Real(static_cast<long double>(value))); }

PlanPoint Kept(P p)
{
    PlanPoint kept;
    kept.x = Kept(p.x);
    kept.y = Kept(p.y);
    return kept;
}

P Minus(P a, P b) { return {a.x - b.x, a.y - b.y}; }
double Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
double Length(P a) { return std::hypot(a.x, a.y); }

// The point of the segment a–b nearest to p.
P Nearest(P a, P b, P p)
{
    const P ab = Minus(b, a);
    const double squared = Dot(ab, ab);
    const double t = squared == 0 ? 0 : std::clamp(Dot(Minus(p, a), ab) / squared, 0.0, 1.0);
    return {a.x + t * ab.x, a.y + t * ab.y};
}

struct Closest {
    std::size_t edge = 0;
    P at{};
    double distance = std::numeric_limits<double>::infinity();
};

// The point of the outline nearest to p, and its edge.
Closest ClosestOnOutline(const std::vector<P>& outline, P p)
{
    Closest closest;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const P at = Nearest(outline[i], outline[(i + 1) % outline.size()], p);
        const double distance = Length(Minus(p, at));
        if (distance < closest.distance)
            closest = {i, at, distance};
    }
    return closest;
}

// Whether p lies inside the outline, not on it: by the crossings of a ray
// towards +x (a corner on the ray counted on one side only).
bool StrictlyInside(const std::vector<P>& outline, P p)
{
    if (ClosestOnOutline(outline, p).distance == 0)
        return false;
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const P a = outline[i];
        const P b = outline[(i + 1) % outline.size()];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

long double Orientation(PlanPoint a, PlanPoint b, PlanPoint c)
{
    const auto ax = static_cast<long double>(a.x);
    const auto ay = static_cast<long double>(a.y);
    return (static_cast<long double>(b.x) - ax) * (static_cast<long double>(c.y) - ay) -
           (static_cast<long double>(b.y) - ay) * (static_cast<long double>(c.x) - ax);
}

int Sign(long double value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

// c, known to be collinear with a–b, lies on the segment a–b.
bool Within(PlanPoint a, PlanPoint b, PlanPoint c)
{
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
           c.y <= std::max(a.y, b.y);
}

// The segments a–b and c–d have a point in common, an end included.
bool Meet(PlanPoint a, PlanPoint b, PlanPoint c, PlanPoint d)
{
    const int o1 = Sign(Orientation(a, b, c));
    const int o2 = Sign(Orientation(a, b, d));
    const int o3 = Sign(Orientation(c, d, a));
    const int o4 = Sign(Orientation(c, d, b));
    if (o1 * o2 < 0 && o3 * o4 < 0)
        return true;
    return (o1 == 0 && Within(a, b, c)) || (o2 == 0 && Within(a, b, d)) || (o3 == 0 && Within(c, d, a)) ||
           (o4 == 0 && Within(c, d, b));
}

// Edges a–q and q–r, next to each other at q, share more than q: one of them
// has no length, or r turns straight back along a–q.
bool FoldBack(PlanPoint a, PlanPoint q, PlanPoint r)
{
    if (a == q || q == r)
        return true;
    if (Sign(Orientation(q, a, r)) != 0)
        return false;
    const auto dot = (static_cast<long double>(a.x) - static_cast<long double>(q.x)) *
                         (static_cast<long double>(r.x) - static_cast<long double>(q.x)) +
                     (static_cast<long double>(a.y) - static_cast<long double>(q.y)) *
                         (static_cast<long double>(r.y) - static_cast<long double>(q.y));
    return dot > 0;
}

// The four distances of a source in the order of ZoneSum.
std::array<double, 4> Coefficients(const FarFieldFigures& f)
{
    return {Plain(f.e1b), Plain(f.h1b), Plain(f.e1a), Plain(f.h1a)};
}

bool Squared(ZoneSum sum) { return sum == ZoneSum::E1b || sum == ZoneSum::H1b; }

struct Term {
    P at{};
    double c = 0;  // the source's distance for this sum, m
};

std::vector<Term> TermsOf(const std::vector<ZoneSource>& sources, ZoneSum sum)
{
    std::vector<Term> terms;
    terms.reserve(sources.size());
    for (const ZoneSource& s : sources) {
        const double c = Coefficients(*s.figures)[static_cast<std::size_t>(sum)];
        if (c > 0)
            terms.push_back({Plain(s.at), c});
    }
    return terms;
}

// One term at distance r: (c/r)² for Anhang 1b, c/r for 1a.
double TermAt(bool squared, double c, double r) { return squared ? (c / r) * (c / r) : c / r; }

double SumAt(const std::vector<Term>& terms, bool squared, P p)
{
    double sum = 0;
    for (const Term& t : terms)
        sum += TermAt(squared, t.c, Length(Minus(p, t.at)));
    return sum;
}

// A piece of a curve searched for the sum's largest value: parameter range,
// the bound over it, and the best point seen in it.
struct Piece {
    double t0 = 0;
    double t1 = 0;
    double bound = 0;
    bool operator<(const Piece& other) const { return bound < other.bound; }
};

// The largest of one sum along a segment, by branch and bound over the arc
// length s. Two bounds hold on a piece [s0, s1] of width w, each term taken
// at its antenna's nearest point of the piece (r_min):
//   - every term is largest where its antenna is nearest:
//       S ≤ Σ term(r_min);
//   - Taylor's theorem about the middle m, with the second derivative of
//     each term bounded by 6 c²/r⁴ ((c/r)², since |6u² − 2h²| ≤ 6 r²) or
//     2 c/r³ (c/r, since |2u² − h²| ≤ 2 r²), u the offset along the edge
//     and h the antenna's distance from the edge's line:
//       S ≤ S(m) + |S'(m)| w/2 + Σ K_i(r_min) w²/8.
// The piece with the largest bound is split until that bound is within
// 10^-9 of the best value found: then no point of the edge exceeds it.
// (Up to the rounding of double, some 10^-15 of the sum.)
EdgeMaximum LargestOnSegment(const std::vector<Term>& terms, bool squared, P a, P b)
{
    constexpr double kAccuracy = 1e-9;
    // A few hundred steps reach the accuracy on any plan; the limit only
    // keeps a degenerate input (an antenna within rounding of the edge)
    // from running on. The bound stays a bound when it is reached.
    constexpr int kSteps = 20000;
    const double length = Length(Minus(b, a));
    EdgeMaximum found;
    if (terms.empty())
        return found;
    const P u = length == 0 ? P{1, 0} : P{(b.x - a.x) / length, (b.y - a.y) / length};
    // Each antenna's foot on the edge's line and its distance from it.
    std::vector<std::pair<double, double>> feet;
    feet.reserve(terms.size());
    for (const Term& t : terms) {
        const P ap = Minus(t.at, a);
        feet.emplace_back(Dot(ap, u), std::abs(ap.x * u.y - ap.y * u.x));
    }
    const auto point = [&](double s) { return P{a.x + s * u.x, a.y + s * u.y}; };
    double best = -1;
    double bestAt = 0;
    const auto look = [&](double s) {
        const double value = SumAt(terms, squared, point(s));
        if (value > best) {
            best = value;
            bestAt = s;
        }
    };
    const auto bound = [&](double s0, double s1) {
        const double m = 0.5 * (s0 + s1);
        const double w = s1 - s0;
        double nearest = 0;
        double value = 0;
        double slope = 0;
        double curvature = 0;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            const auto [foot, h] = feet[i];
            const double off = foot < s0 ? s0 - foot : foot > s1 ? foot - s1 : 0;
            const double rMin = std::hypot(off, h);
            const double c = terms[i].c;
            const double uMid = m - foot;
            const double r = std::hypot(uMid, h);
            nearest += TermAt(squared, c, rMin);
            value += TermAt(squared, c, r);
            slope += squared ? -2 * c * c * uMid / (r * r * r * r) : -c * uMid / (r * r * r);
            curvature += squared ? 6 * c * c / (rMin * rMin * rMin * rMin) : 2 * c / (rMin * rMin * rMin);
        }
        if (value > best) {
            best = value;
            bestAt = m;
        }
        return std::min(nearest, value + std::abs(slope) * w / 2 + curvature * w * w / 8);
    };
    look(0);
    look(length);
    std::priority_queue<Piece> pieces;
    pieces.push({0, length, bound(0, length)});
    double proven = pieces.top().bound;
    for (int step = 0; step < kSteps && !pieces.empty(); ++step) {
        const Piece top = pieces.top();
        proven = top.bound;
        if (top.bound - best <= kAccuracy || top.t1 - top.t0 <= 0)
            break;
        pieces.pop();
        const double m = 0.5 * (top.t0 + top.t1);
        pieces.push({top.t0, m, bound(top.t0, m)});
        pieces.push({m, top.t1, bound(m, top.t1)});
        proven = pieces.top().bound;
    }
    found.value = best;
    found.bound = std::max(best, proven);
    found.at = Kept(point(bestAt));
    return found;
}

// Whether one sum reaches 1 somewhere on a curve piece family: `point(t)`
// for t in [0, 1], `nearest(term, t0, t1)` the distance of the term's
// antenna from the piece [t0, t1], `metres` the curve's length. Branch and
// bound with the first bound above; undecided within 10^-7 m it answers yes
// (on the safe side: the zone is taken to reach there).
template <typename Point, typename Nearest>
bool ReachesOne(const std::vector<Term>& terms, bool squared, const Point& point, const Nearest& nearest, double metres,
                P* where)
{
    constexpr int kSteps = 20000;  // then undecided: taken as reached
    const auto bound = [&](double t0, double t1) {
        double sum = 0;
        for (const Term& t : terms)
            sum += TermAt(squared, t.c, nearest(t, t0, t1));
        return sum;
    };
    std::priority_queue<Piece> pieces;
    pieces.push({0, 1, bound(0, 1)});
    for (int step = 0; step < kSteps; ++step) {
        const Piece top = pieces.top();
        if (top.bound < 1)
            return false;
        const double m = 0.5 * (top.t0 + top.t1);
        if (SumAt(terms, squared, point(m)) >= 1 || (top.t1 - top.t0) * metres < 1e-7) {
            *where = point(m);
            return true;
        }
        pieces.pop();
        pieces.push({top.t0, m, bound(top.t0, m)});
        pieces.push({m, top.t1, bound(m, top.t1)});
    }
    *where = point(0.5 * (pieces.top().t0 + pieces.top().t1));
    return true;
}

bool SegmentReaches(const std::vector<Term>& terms, bool squared, P a, P b, P* where)
{
    const auto point = [&](double t) { return P{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; };
    const auto nearest = [&](const Term& term, double t0, double t1) {
        return Length(Minus(term.at, Nearest(point(t0), point(t1), term.at)));
    };
    return ReachesOne(terms, squared, point, nearest, Length(Minus(b, a)), where);
}

// The circle of radius `radius` around v. The distance from an antenna to a
// point of the circle grows with the angle between them, so over an arc it is
// least at the antenna's own angle where the arc holds it, else at an end.
bool CircleReaches(const std::vector<Term>& terms, bool squared, P v, double radius, P* where)
{
    constexpr double kTurn = 6.283185307179586476925;
    const auto point = [&](double t) {
        return P{v.x + radius * std::cos(kTurn * t), v.y + radius * std::sin(kTurn * t)};
    };
    const auto nearest = [&](const Term& term, double t0, double t1) {
        const P d = Minus(term.at, v);
        const double rho = Length(d);
        double own = std::atan2(d.y, d.x) / kTurn;  // in turns
        own -= std::floor(own);
        if (own < t0)
            own += 1;
        if (own <= t1 || own - 1 >= t0)
            return std::abs(rho - radius);
        return std::min(Length(Minus(term.at, point(t0))), Length(Minus(term.at, point(t1))));
    };
    return ReachesOne(terms, squared, point, nearest, kTurn * radius, where);
}

// Whether some sum reaches 1 within `delta` of the outline. With no antenna
// that close, each sum is subharmonic on the band of points within delta of
// the outline, so its largest value there lies on the band's boundary: on
// the edges moved by delta to either side and the circles of radius delta
// around the corners.
bool ReachesWithin(const std::vector<P>& outline, const std::array<std::vector<Term>, 4>& terms, double delta, P* where)
{
    for (std::size_t k = 0; k < 4; ++k) {
        if (terms[k].empty())
            continue;
        const bool squared = k < 2;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const P a = outline[i];
            const P b = outline[(i + 1) % outline.size()];
            const double length = Length(Minus(b, a));
            const P n{-(b.y - a.y) / length * delta, (b.x - a.x) / length * delta};
            if (SegmentReaches(terms[k], squared, {a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, where) ||
                SegmentReaches(terms[k], squared, {a.x - n.x, a.y - n.y}, {b.x - n.x, b.y - n.y}, where) ||
                CircleReaches(terms[k], squared, a, delta, where))
                return true;
        }
    }
    return false;
}

std::optional<Real> Coordinate(const TypedNumber& number)
{
    if (number.unread)
        return std::nullopt;
    const std::optional<Real> value = ConvertText(number.text.empty() ? "0" : number.text, ".");
    if (!value)
        return std::nullopt;
    try {
        return Store(*value);
    } catch (const CalcFault&) {
        return std::nullopt;
    }
}

std::optional<PlanPoint> PositionOf(const StationAntenna& antenna)
{
    const std::optional<Real> x = Coordinate(antenna.x);
    const std::optional<Real> y = Coordinate(antenna.y);
    if (!x || !y)
        return std::nullopt;
    return PlanPoint{*x, *y};
}

ZoneCheck CheckOf(const ZonePlacement& placement) { return {true, placement, Verdict(placement.placement)}; }

}  // namespace

std::string OutlineProblem(const Outline& outline)
{
    const std::size_t n = outline.size();
    if (n < 3)
        return "Die Grenze hat weniger als drei Ecken.";
    const auto named = [](std::size_t i, std::size_t j) {
        return "Die Grenze kreuzt sich selbst: Seite " + std::to_string(i + 1) + " und Seite " + std::to_string(j + 1) +
               ".";
    };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const PlanPoint a = outline[i];
            const PlanPoint b = outline[(i + 1) % n];
            const PlanPoint c = outline[j];
            const PlanPoint d = outline[(j + 1) % n];
            if (j == i + 1) {
                if (FoldBack(a, b, d))
                    return named(i, j);
            } else if (i == 0 && j == n - 1) {
                if (FoldBack(c, a, b))
                    return named(i, j);
            } else if (Meet(a, b, c, d))
                return named(i, j);
        }
    return {};
}

std::string Verdict(Placement placement)
{
    return placement == Placement::Inside ? "in der Draufsicht innerhalb" : "kreuzt die Grenze: Seitenansichten nötig";
}

ZonePlacement PlaceCircle(const Outline& outline, PlanPoint centre, Real radius)
{
    std::vector<P> corners;
    corners.reserve(outline.size());
    for (const PlanPoint& p : outline)
        corners.push_back(Plain(p));
    const P c = Plain(centre);
    const Closest closest = ClosestOnOutline(corners, c);
    ZonePlacement placed;
    placed.edge = closest.edge;
    placed.at = Kept(closest.at);
    if (!StrictlyInside(corners, c)) {
        placed.placement = Placement::AntennaOutside;
        return placed;
    }
    const double margin = closest.distance - Plain(radius);
    placed.placement = margin < 0                 ? Placement::Crosses
                       : margin < kTouchingMargin ? Placement::Touches
                                                  : Placement::Inside;
    placed.margin = Kept(margin);
    return placed;
}

EdgeMaximum LargestSumAlong(const std::vector<ZoneSource>& sources, ZoneSum sum, PlanPoint a, PlanPoint b)
{
    return LargestOnSegment(TermsOf(sources, sum), Squared(sum), Plain(a), Plain(b));
}

// The zone apart against the outline. Each sum is subharmonic away from the
// antennas (in the plane Δ(1/r²) = 4/r⁴ > 0 and Δ(1/r) = 1/r³ > 0), so it has
// no local maximum there: a bounded part of the region where it reaches 1
// that held no antenna would have its largest value inside, so every such
// part holds an antenna, and far away every sum falls below 1. With every
// antenna strictly inside and every sum below 1 all along the outline, no
// part can reach the outline without crossing it where the sum is below 1:
// the zone lies inside. The sums are therefore searched for their largest
// value along each edge, with a proven bound.
std::optional<PlanPoint> PlanPointOf(const TypedNumber& x, const TypedNumber& y)
{
    const std::optional<Real> east = Coordinate(x);
    const std::optional<Real> north = Coordinate(y);
    if (!east || !north)
        return std::nullopt;
    return PlanPoint{*east, *north};
}

ZoneSums::ZoneSums(const std::vector<ZoneSource>& sources)
{
    sources_.reserve(sources.size());
    for (const ZoneSource& s : sources) {
        const P at = Plain(s.at);
        sources_.push_back({at.x, at.y, Coefficients(*s.figures)});
    }
}

double ZoneSums::LargestAt(double x, double y) const
{
    std::array<double, 4> sums{};
    for (const Source& s : sources_) {
        const double r = Length(Minus({x, y}, {s.x, s.y}));
        if (r == 0)
            return std::numeric_limits<double>::infinity();
        for (std::size_t k = 0; k < sums.size(); ++k)
            sums[k] += TermAt(Squared(static_cast<ZoneSum>(k)), s.c[k], r);
    }
    return *std::max_element(sums.begin(), sums.end());
}

ZonePlacement PlaceCombined(const Outline& outline, const std::vector<ZoneSource>& sources)
{
    std::vector<P> corners;
    corners.reserve(outline.size());
    for (const PlanPoint& p : outline)
        corners.push_back(Plain(p));
    ZonePlacement placed;
    // How close the zone can come at most: each antenna's own circle (its
    // largest distance, which its term alone fills) lies in the zone.
    double closest = std::numeric_limits<double>::infinity();
    Closest nearestAntenna;
    for (const ZoneSource& s : sources) {
        const P at = Plain(s.at);
        const Closest near = ClosestOnOutline(corners, at);
        if (!StrictlyInside(corners, at)) {
            placed.placement = Placement::AntennaOutside;
            placed.edge = near.edge;
            placed.at = Kept(near.at);
            return placed;
        }
        const std::array<double, 4> c = Coefficients(*s.figures);
        const double gap = near.distance - *std::max_element(c.begin(), c.end());
        if (gap < closest) {
            closest = gap;
            nearestAntenna = near;
        }
    }

    std::array<std::vector<Term>, 4> terms;
    for (std::size_t k = 0; k < 4; ++k)
        terms[k] = TermsOf(sources, static_cast<ZoneSum>(k));
    double largest = -1;
    double bound = -1;
    for (std::size_t i = 0; i < corners.size(); ++i)
        for (std::size_t k = 0; k < 4; ++k) {
            const EdgeMaximum m = LargestOnSegment(terms[k], k < 2, corners[i], corners[(i + 1) % corners.size()]);
            bound = std::max(bound, m.bound);
            if (m.value > largest) {
                largest = m.value;
                placed.edge = i;
                placed.at = m.at;
            }
        }
    if (largest >= 1) {
        placed.placement = Placement::Crosses;
        return placed;
    }
    if (!(bound < 1) || !(closest > 0)) {
        placed.placement = Placement::Touches;
        return placed;
    }

    // The zone lies inside. Its distance from the edge: the largest delta
    // with no sum reaching 1 within delta of the outline, by bisection
    // between 0 (proven above) and the nearest antenna's own circle, to
    // 0.1 mm and on the low side. No antenna comes within that circle's
    // distance of the outline, so the subharmonic bound of ReachesWithin holds.
    double low = 0;
    double high = closest;
    P near = nearestAntenna.at;
    placed.edge = nearestAntenna.edge;
    // At most 64 halvings: far coordinates may hold no 0.1 mm in double.
    for (int halving = 0; halving < 64 && high - low > 1e-4; ++halving) {
        const double mid = 0.5 * (low + high);
        P where;
        if (ReachesWithin(corners, terms, mid, &where)) {
            high = mid;
            const Closest c = ClosestOnOutline(corners, where);
            placed.edge = c.edge;
            near = c.at;
        } else
            low = mid;
    }
    placed.at = Kept(near);
    placed.margin = Kept(low);
    placed.placement = low < kTouchingMargin ? Placement::Touches : Placement::Inside;
    return placed;
}

namespace {

// PlaceCombined, from the answers met before where its figures are the same
// to the last bit: the outline's corners, the antennas' positions and their
// four distances are all it reads. The station window checks the site at
// every keystroke, most of which leave the zones apart as they are, and the
// proof along the edges is the dearest step of the check.
ZonePlacement KeptPlaceCombined(const Outline& outline, const std::vector<ZoneSource>& sources)
{
    std::vector<double> key;
    key.reserve(2 * outline.size() + 6 * sources.size() + 1);
    key.push_back(static_cast<double>(outline.size()));
    for (const PlanPoint& p : outline) {
        key.push_back(Plain(p.x));
        key.push_back(Plain(p.y));
    }
    for (const ZoneSource& s : sources) {
        key.push_back(Plain(s.at.x));
        key.push_back(Plain(s.at.y));
        for (const double c : Coefficients(*s.figures))
            key.push_back(c);
    }
    // A few sets of simultaneous configurations, a key typed and taken back.
    constexpr std::size_t kKept = 16;
    thread_local std::vector<std::pair<std::vector<double>, ZonePlacement>> kept;
    for (const auto& [met, placement] : kept)
        if (met == key)
            return placement;
    ZonePlacement placement = PlaceCombined(outline, sources);
    if (kept.size() >= kKept)
        kept.erase(kept.begin());
    kept.emplace_back(std::move(key), placement);
    return placement;
}

}  // namespace

SiteCheck CheckSite(const Station& station, const StationResult& result)
{
    SiteCheck check;
    if (station.controllableArea.empty())
        return check;
    Outline outline;
    outline.reserve(station.controllableArea.size());
    for (std::size_t i = 0; i < station.controllableArea.size(); ++i) {
        const std::optional<Real> x = Coordinate(station.controllableArea[i].x);
        const std::optional<Real> y = Coordinate(station.controllableArea[i].y);
        if (!x || !y) {
            check.problem = "Die Ecke " + std::to_string(i + 1) + " der Grenze enthält keine gültige Zahl.";
            return check;
        }
        outline.push_back({*x, *y});
    }
    check.problem = OutlineProblem(outline);
    if (!check.problem.empty())
        return check;
    check.checked = true;
    check.allInside = true;

    std::map<std::string, std::size_t> antennaOf;
    for (std::size_t i = 0; i < station.antennas.size(); ++i)
        antennaOf.emplace(station.antennas[i].name, i);
    std::vector<bool> used(station.antennas.size(), false);
    for (const StationConfiguration& c : station.configurations)
        if (const auto found = antennaOf.find(c.antenna); found != antennaOf.end())
            used[found->second] = true;

    check.antennas.resize(station.antennas.size());
    for (std::size_t i = 0; i < station.antennas.size(); ++i) {
        const std::optional<PlanPoint> at = PositionOf(station.antennas[i]);
        const std::optional<Real>& distance =
            i < result.antennas.size() ? result.antennas[i].distance : std::optional<Real>();
        if (at && distance)
            check.antennas[i] = CheckOf(PlaceCircle(outline, *at, *distance));
        // An antenna without a configuration has no zone to check.
        if (check.antennas[i].checked ? check.antennas[i].placement.placement != Placement::Inside : used[i])
            check.allInside = false;
    }

    for (std::size_t g = 0; g < station.simultaneous.size(); ++g) {
        ZoneCheck zone;
        const GroupZone* computed = g < result.groups.size() ? &result.groups[g] : nullptr;
        std::vector<ZoneSource> sources;
        bool read = computed != nullptr && computed->computed;
        for (const std::size_t i : station.simultaneous[g]) {
            if (!read)
                break;
            const auto found = antennaOf.find(station.configurations[i].antenna);
            const std::optional<PlanPoint> at =
                found == antennaOf.end() ? std::nullopt : PositionOf(station.antennas[found->second]);
            read = at.has_value();
            if (read)
                sources.push_back({*at, &result.configurations[i].far});
        }
        if (read && !sources.empty())
            zone = CheckOf(computed->atOnePoint ? PlaceCircle(outline, sources.front().at, computed->radius)
                                                : KeptPlaceCombined(outline, sources));
        if (!zone.checked || zone.placement.placement != Placement::Inside)
            check.allInside = false;
        check.groups.push_back(std::move(zone));
    }
    return check;
}

}  // namespace peg
