#include "sine_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace peg {

namespace {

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

}  // namespace

void SineChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(192, 192, 192));

    // Plot area: the amplitude axis on the left, two periods across.
    const QRectF plot(34, 14, width() - 44, height() - 28);
    const qreal zero = plot.center().y();
    const qreal amp = plot.height() / 2;
    auto at = [&](qreal phase, qreal value) {
        return QPointF(plot.left() + phase / (4 * M_PI) * plot.width(), zero - value * amp);
    };

    p.setPen(Qt::black);
    p.drawLine(QPointF(plot.left(), plot.top() - 4), QPointF(plot.left(), plot.bottom() + 4));
    p.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    const char* marks[] = {"1", "0,5", "0", "-0,5", "-1"};
    for (int i = 0; i < 5; ++i) {
        const qreal y = plot.top() + i * amp / 2;
        p.drawLine(QPointF(plot.left() - 3, y), QPointF(plot.left(), y));
        p.drawText(QRectF(0, y - 8, plot.left() - 5, 16), Qt::AlignRight | Qt::AlignVCenter, marks[i]);
    }

    QPainterPath sine;
    for (int i = 0; i <= 400; ++i) {
        const qreal phase = i * 4 * M_PI / 400;
        const QPointF point = at(phase, std::sin(phase));
        i == 0 ? sine.moveTo(point) : sine.lineTo(point);
    }
    p.setPen(QPen(Qt::blue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sine);

    // Ueff: the rms value, 1/sqrt(2) of the peak.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    const qreal rms = zero - amp / std::sqrt(2.0);
    p.drawLine(QPointF(plot.left(), rms), QPointF(plot.right(), rms));
    p.drawText(at(2.1 * M_PI, 0.72) + QPointF(0, -3), "Ueff");

    // Us: from the zero line up to the first crest.
    p.setPen(QPen(Qt::red, 1.5));
    const QPointF crest1 = at(M_PI / 2, 1), base1 = at(M_PI / 2, 0);
    p.drawLine(base1, crest1);
    Arrowhead(p, crest1, base1);
    p.drawText(base1 + QPointF(4, -amp * 0.35), "Us");

    // Uss: from a trough to the second crest.
    p.setPen(QPen(QColor(0, 128, 0), 1.5));
    const qreal x = at(2.5 * M_PI, 0).x();
    const QPointF top(x, zero - amp), bottom(x, zero + amp);
    p.drawLine(top, bottom);
    Arrowhead(p, top, bottom);
    Arrowhead(p, bottom, top);
    p.drawText(bottom + QPointF(4, -amp * 0.4), "Uss");
}

}  // namespace peg
