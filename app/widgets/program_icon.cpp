#include "program_icon.h"

#include <QPainter>

namespace peg {

QPixmap ProgramPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(QColor(192, 192, 192));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 32.0, size / 32.0);

    // The arrow pointing right, top left.
    p.setPen(QPen(Qt::blue, 2));
    p.drawLine(QPointF(2, 5), QPointF(11, 5));
    p.setBrush(Qt::blue);
    p.drawPolygon(QPolygonF({QPointF(14, 5), QPointF(10, 2), QPointF(10, 8)}));

    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(Qt::red);
    p.drawText(QRectF(0, 3, 32, 16), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("dB"));

    font.setPixelSize(7);
    p.setFont(font);
    p.setPen(Qt::yellow);
    p.drawText(QRectF(1, 19, 15, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("dBm"));
    p.setPen(QColor(0, 128, 0));
    p.drawText(QRectF(16, 19, 16, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("dBµ"));
    return pixmap;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addPixmap(ProgramPixmap(size));
    return icon;
}

}  // namespace peg
