// SPDX-License-Identifier: GPL-3.0-or-later
// The site plan of a station as the declaration under § 9 BEMFV wants it
// drawn: the controllable area's outline, the neighbouring plots with their
// use, each antenna with its safety zone (the circle of its distance without
// angle attenuation), the combined zone of each set of antennas transmitting
// at the same time, north, a scale bar and a legend. One drawing serves the
// plan view on the screen and the plan page of the documents: DrawSitePlan
// paints into any rectangle of any painter, one metre the same length east
// and north.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/station/site_check.h"
#include "calc/station/station.h"
#include "core/station_file.h"

class QPainter;

namespace peg {

// What the plan shows, in the plan's metres (x east, y north), worked out
// once from a computed and checked station.
struct SitePlanScene {
    struct Plot {
        QString use;
        QPolygonF outline;
    };
    struct Zone {
        QString name;     // the antenna's name, or "Gleichzeitig 1"
        QString caption;  // as the legend names it, with its radius
        QColor colour;
        // A circle (an antenna's zone, a group at one point) ...
        bool circle = true;
        QPointF centre;
        double radius = 0;
        // ... or the contour where the largest sum of Anhang 2 reaches 1.
        std::vector<QPolygonF> contour;
        QString verdict;  // the check's, empty where not checked
    };
    struct Antenna {
        QString name;
        QPointF at;
    };
    QString callSign;
    QString operatorName;
    QString address;
    QString date;
    double north = 0;  // degrees: the plan is drawn turned by it
    QPolygonF area;    // the controllable area; empty where the station has none
    std::vector<Plot> neighbours;
    std::vector<Antenna> antennas;  // those whose position reads
    std::vector<Zone> zones;        // the antennas' zones, then the groups'
    QString checkSummary;           // the check's overall result, in German
    QString problems;               // what could not be drawn, in German
};

// The contours of zones apart met so far, by their antennas' positions and
// distances: a keystroke elsewhere in the station leaves them as they are,
// and tracing a contour is the dearest step of the scene.
struct ContourCache {
    std::vector<std::pair<std::vector<double>, std::vector<QPolygonF>>> kept;
};

// The scene of a station. `check` is CheckSite's for the same station.
SitePlanScene MakeSitePlanScene(const Station& station, const StationResult& result, const SiteCheck& check,
                                ContourCache* cache = nullptr);

// The contour of a zone apart on a grid of the largest sum: closed and open
// polylines in metres where the sum crosses 1, found by marching squares
// over the box with cells of at most `cell` metres.
std::vector<QPolygonF> ZoneContour(const ZoneSums& sums, const QRectF& box, double cell);

// How the plan is fitted into its rectangle.
struct PlanFrame {
    double unitsPerMetre = 0;  // the painter's units per metre of the plan
    QPointF centre;            // where the plan's centre lands, painter units
    QPointF middle;            // the plan's centre, turned metres (x right, y up)
};

// The parts of the plan, in the order DrawSitePlan paints them: each over
// those before it.
enum PlanPiece : unsigned {
    PlanPlots = 1,     // the neighbours' plots, filled and edged
    PlanZones = 2,     // the zones, those apart first, then the circles
    PlanEdges = 4,     // the controllable area's edge, the plots' uses
    PlanAntennas = 8,  // the antennas' dots and names
    PlanMarks = 16,    // the north arrow and the scale bar
    PlanAll = 31,
};

// The round scale 1:N (N in 1, 2, 2.5, 5 times a power of ten) at which the
// scene fits a box of the given millimetres; 0 where there is nothing to draw.
int PlanScaleFitting(const SitePlanScene& scene, double widthMm, double heightMm);

// Why PlanScaleFitting gives 0, in German, as the plan page says it: nothing
// to draw, or a plan too large for the largest scale (with the largest zone's
// radius where a zone is what makes it so); empty where a scale fits.
QString PlanScaleProblem(const SitePlanScene& scene, double widthMm, double heightMm);

// Draws the plan into `box`: the outlines, zones, antennas and their names,
// the north arrow in a corner and the scale bar below. `unitsPerMetre` 0
// fits the plan to the box; else the plan is drawn at that scale, centred.
// Sizes of lines and type follow the painter's device (points), so the same
// call draws on a screen and on a page. Returns the frame used. `parts`
// (PlanPiece) draws some of the plan only, where and as the whole would;
// none returns the frame and draws nothing.
PlanFrame DrawSitePlan(QPainter& painter, const SitePlanScene& scene, const QRectF& box, double unitsPerMetre = 0,
                       unsigned parts = PlanAll);

// The legend: the signs, each zone with its radius and the check's verdict,
// and the operator, site and date, from the top of `box` down; returns the
// height used. `columns` lays the zones out side by side.
// With `paint` false it only measures; `operatorLines` false leaves out
// the operator, site and date (the plan view, where room is short).
double DrawPlanLegend(QPainter& painter, const SitePlanScene& scene, const QRectF& box, int columns = 1,
                      bool paint = true, bool operatorLines = true);

// The heights of the legend's paragraphs met so far, by their text, face,
// width and the device's resolution: the view measures its legend three
// times a drawing (beside the plan with and without the operator's lines,
// and below it), and a keystroke changes one or two of its texts at most.
struct LegendCache {
    std::map<std::tuple<QString, bool, double, int>, double> heights;
};

// The same, with the paragraphs' heights taken from `cache` where met.
double DrawPlanLegend(QPainter& painter, const SitePlanScene& scene, const QRectF& box, int columns, bool paint,
                      bool operatorLines, LegendCache* cache);

// The units of a legend (a sign with its caption and verdict, a line
// below them) as DrawPlanLegend lays them out: each one's band, which
// holds all it paints, and what it shows. Given `only`, DrawPlanLegend
// paints the units it marks alone, each over white in its band: a legend
// whose texts changed but not their heights is painted again in part.
struct LegendUnits {
    std::vector<QRectF> bands;
    std::vector<QString> shown;
    const std::vector<char>* only = nullptr;
};

// The same, recording its units in `units` (where it has no `only`).
double DrawPlanLegend(QPainter& painter, const SitePlanScene& scene, const QRectF& box, int columns, bool paint,
                      bool operatorLines, LegendCache* cache, LegendUnits* units);

// Whether two scenes draw the same: every text, colour and coordinate equal,
// the coordinates to the last bit.
bool SameScene(const SitePlanScene& a, const SitePlanScene& b);

// The plan view: a station's plan fitted to the widget, its legend beside
// or below it. The scene is made when the station changes; the drawing is
// kept as a pixmap and only copied at a repaint that changes nothing, and
// a new scene that draws the same as the last (a keystroke in a note, a
// name of no zone) keeps it as well. A new scene in the same frame (a zone
// moved or grown within the plan's extent) is drawn in layers: what lies
// under the zones and the legend, and what lies over them and does not
// move with them, are kept as pixmaps while they stay the same, and only
// the zones and the antennas are drawn between them.
class SitePlanView : public QWidget {
public:
    explicit SitePlanView(QWidget* parent = nullptr);

    void SetStation(const Station& station, const StationResult& result, const SiteCheck& check);
    void SetScene(SitePlanScene scene);
    const SitePlanScene& Scene() const { return scene_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where the plan and the legend go in the widget.
    struct Layout {
        QRectF all;     // inside the margin
        QRectF plan;    // DrawSitePlan's box
        QRectF legend;  // DrawPlanLegend's box
        int columns = 1;
        bool operatorLines = true;
    };
    Layout Arrange(QPainter& painter) const;
    void Draw(QPainter& painter, const Layout& layout) const;
    void Redraw();

    SitePlanScene scene_;
    ContourCache contours_;
    mutable LegendCache legend_;
    QPixmap drawn_;
    bool stale_ = true;  // drawn_ shows another scene, size or look

    // The layers of the last drawing in layers, and what they show: the
    // parts of the scene that do not move with the zones, the frame and the
    // layout. `ground_` is opaque: white, the plots and the legend; `edges_`
    // and `marks_` transparent, laid over the zones and over the antennas
    // within their rectangles (device pixels) where they paint anything.
    QPixmap ground_;
    QPixmap edges_;
    QPixmap marks_;
    QRect edgesRect_;
    QRect marksRect_;
    bool layered_ = false;    // the layers are made and sized as drawn_
    bool framed_ = false;     // frame_, layout_ and still_ are the last drawing's
    bool unlayered_ = false;  // this frame's marks reach into the legend
    bool composed_ = false;   // drawn_ was made of the layers as they are
    // The last layout worked out, and the legend it was for.
    Layout arrangement_;
    SitePlanScene arrangedFor_;
    bool arranged_ = false;
    SitePlanScene still_;  // the area, the plots and north drawn in them
    SitePlanScene legendScene_;
    PlanFrame frame_;
    Layout layout_;
};

}  // namespace peg
