// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_mark.h"

#include <QPainter>

namespace peg {

QColor FocusMarkColour() { return {0, 0, 160}; }

QString FocusMarkBorder()
{
    const QColor c = FocusMarkColour();
    return QStringLiteral("%1px solid rgb(%2, %3, %4)").arg(kFocusMarkWidth).arg(c.red()).arg(c.green()).arg(c.blue());
}

void DrawFocusMark(QPainter& painter, const QRect& frame)
{
    painter.save();
    painter.setPen(QPen(FocusMarkColour(), kFocusMarkWidth));
    painter.setBrush(Qt::NoBrush);
    const QRectF inside = QRectF(frame).adjusted(kFocusMarkWidth / 2.0, kFocusMarkWidth / 2.0, -kFocusMarkWidth / 2.0,
                                                 -kFocusMarkWidth / 2.0);
    painter.drawRect(inside);
    painter.restore();
}

}  // namespace peg
