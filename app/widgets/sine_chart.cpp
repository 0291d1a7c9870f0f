// SPDX-License-Identifier: GPL-3.0-or-later
#include "sine_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace peg {

namespace {

// Draws a filled triangle at tip: the line back towards from is cut to 7 pixels and turned 25
// degrees to either side for the two wings. The two points must differ, or there is no direction
// to turn from. The painter's brush stays set to the pen's colour afterwards.
void Arrowhead(QPainter& p, QPointF tip, QPointF from)
{
    const QLineF back(tip, from);
    QLineF wing = back;
    wing.setLength(7);
    QPolygonF head;
    head << tip;
    wing.setAngle(back.angle() + 25);
    head << wing.p2();
    wing.setAngle(back.angle() - 25);
    head << wing.p2();
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
}

// The plot area within the shown part: the amplitude axis and its marks on
// the left, two periods across, room above and below for the arrowheads and
// the outer marks.
QRectF Plot(const QRect& area)
{
    // The margins are 34 pixels left, 10 right and 14 above and below: an area of 300 by 200
    // leaves a plot of 256 by 172.
    return {qreal(area.left() + 34), qreal(area.top() + 14), qreal(area.width() - 44), qreal(area.height() - 28)};
}

QPointF At(const QRectF& plot, qreal phase, qreal value)
{
    // A phase of 0 to 4 pi spans the width, and values 1 to -1 span the height, subtracted because
    // y grows downwards. In a plot 400 wide, phase 2.5 pi lands 250 pixels from the left.
    return {plot.left() + phase / (4 * M_PI) * plot.width(), plot.center().y() - value * plot.height() / 2};
}

}  // namespace

QRect SineChart::ShownArea() const
{
    QRect area = rect();
    // Shifting by -pos() brings the parent's rectangle into the chart's own coordinates: for a
    // chart at (10, 20) it begins at (-10, -20), and the intersection cuts off what hangs over the
    // parent's edge.
    if (parentWidget())
        area &= parentWidget()->rect().translated(-pos());
    return area;
}

QRect SineChart::UeffCaption() const
{
    const QRectF plot = Plot(ShownArea());
    const QFontMetrics metrics(font());
    const QString text = QStringLiteral("Ueff");
    const int w = metrics.horizontalAdvance(text);
    // 1.5 pi is the middle of the first negative half period, pi to 2 pi. The height comes from
    // the same Plot and At mapping as the curve, so the caption follows the dashed line at any
    // size.
    const QPointF middle = At(plot, 1.5 * M_PI, 1 / std::sqrt(2.0));
    return {int(middle.x()) - w / 2, int(middle.y()) - 2 - metrics.height(), w, metrics.height()};
}

void SineChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(192, 192, 192));
    const QRectF plot = Plot(ShownArea());
    const qreal zero = plot.center().y();
    const qreal amp = plot.height() / 2;
    auto at = [&](qreal phase, qreal value) { return At(plot, phase, value); };
    p.setPen(Qt::black);
    p.drawLine(QPointF(plot.left(), plot.top() - 4), QPointF(plot.left(), plot.bottom() + 4));
    p.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    const char* marks[] = {"1", "0,5", "0", "-0,5", "-1"};
    for (int i = 0; i < 5; ++i) {
        // Half an amplitude per mark puts mark 0 on the plot's top edge, mark 2 on the zero line
        // and mark 4 on the bottom edge.
        const qreal y = plot.top() + i * amp / 2;
        p.drawLine(QPointF(plot.left() - 3, y), QPointF(plot.left(), y));
        p.drawText(QRectF(0, y - 8, plot.left() - 5, 16), Qt::AlignRight | Qt::AlignVCenter, marks[i]);
    }
    QPainterPath sine;
    for (int i = 0; i <= 400; ++i) {
        // 400 segments cover both periods, 200 each, so the crests at pi/2 and 2.5 pi fall exactly
        // on points 50 and 250.
        const qreal phase = i * 4 * M_PI / 400;
        const QPointF point = at(phase, std::sin(phase));
        i == 0 ? sine.moveTo(point) : sine.lineTo(point);
    }
    p.setPen(QPen(Qt::blue, 2));
    // drawPath also fills with the current brush, which would close the open curve into a coloured
    // area.
    p.setBrush(Qt::NoBrush);
    p.drawPath(sine);
    // Ueff: the rms value, 1/sqrt(2) of the peak.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    const qreal rms = zero - amp / std::sqrt(2.0);
    p.drawLine(QPointF(plot.left(), rms), QPointF(plot.right(), rms));
    p.setPen(Qt::black);
    p.drawText(UeffCaption(), Qt::AlignCenter, QStringLiteral("Ueff"));
    // Us: from the zero line up to the first crest.
    p.setPen(QPen(Qt::red, 1.5));
    const QPointF crest1 = at(M_PI / 2, 1), base1 = at(M_PI / 2, 0);
    p.drawLine(base1, crest1);
    Arrowhead(p, crest1, base1);
    p.drawText(base1 + QPointF(4, -amp * 0.35), "Us");
    // Uss: from a trough to the second crest.
    p.setPen(QPen(QColor(0, 128, 0), 1.5));
    // The line stands at the second crest's phase, but its lower end only marks the trough's
    // level; the curve itself does not pass there.
    const qreal x = at(2.5 * M_PI, 0).x();
    const QPointF top(x, zero - amp), bottom(x, zero + amp);
    p.drawLine(top, bottom);
    Arrowhead(p, top, bottom);
    Arrowhead(p, bottom, top);
    p.drawText(bottom + QPointF(4, -amp * 0.4), "Uss");
}

}  // namespace peg
