// SPDX-License-Identifier: GPL-3.0-or-later
// The focus mark shared by entries, lists and radio groups: a bold frame in
// dark blue, plain to see on the lime, yellow and lavender grounds it runs
// round, which it leaves as they are.
#pragma once

#include <QColor>

class QPainter;
class QRect;

namespace peg {

inline constexpr int kFocusMarkWidth = 2;
QColor FocusMarkColour();

// Draws the mark just inside `frame`.
void DrawFocusMark(QPainter& painter, const QRect& frame);

}  // namespace peg
