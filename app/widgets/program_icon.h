// SPDX-License-Identifier: GPL-3.0-or-later
// The program's picture: on a grey ground a blue arrow pointing right, a large
// red "dB", and below them "dBm" in yellow and "dBµ" in green. It is drawn
// pixel by pixel in the 16 colours of the classic palette, once for 16, 32
// and 48 pixels (data/icons/pegulator-*.xpm, which are also what gets
// installed); other sizes enlarge one of these without blending, so the
// picture stays crisp at any scale.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace peg {

// The picture `pixels` device pixels square.
QImage ProgramImage(int pixels);

// The picture `size` pixels square on a screen of `devicePixelRatio`, drawn
// with that many device pixels per pixel. By default the ratio of the
// sharpest screen.
QPixmap ProgramPixmap(int size, qreal devicePixelRatio = 0);

// The window icon: the picture at the sizes a desktop asks for.
QIcon ProgramIcon();

}  // namespace peg
