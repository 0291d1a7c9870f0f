// SPDX-License-Identifier: GPL-3.0-or-later
#include "shape.h"

#include <QPainter>

namespace peg {

// Storing the colour alone shows nothing; update() queues the repaint in which paintEvent reads
// it.
void Shape::setBrushColor(const QColor& color)
{
    brush_ = color;
    update();
}

void Shape::setPenColor(const QColor& color)
{
    pen_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), brush_);
    p.setPen(pen_);
    // A one-pixel outline reaches one pixel past the rectangle's size, so shrinking by one keeps
    // the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace peg
