// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_mark.h"

#include <QPainter>

namespace peg {

QColor FocusMarkColour() { return {0, 0, 160}; }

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
