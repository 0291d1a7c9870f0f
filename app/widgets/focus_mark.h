// SPDX-License-Identifier: GPL-3.0-or-later
// The focus mark shared by entries, lists and radio groups: a bold frame in
// dark blue, plain to see on the lime, yellow and lavender grounds it runs
// round, which it leaves as they are.
#pragma once

#include <QColor>
#include <QString>

class QPainter;
class QRect;

namespace peg {

inline constexpr int kFocusMarkWidth = 2;
QColor FocusMarkColour();

// The mark in style sheet terms, for a border: "2px solid rgb(0, 0, 160)".
QString FocusMarkBorder();

// Draws the mark just inside `frame`.
void DrawFocusMark(QPainter& painter, const QRect& frame);

}  // namespace peg
