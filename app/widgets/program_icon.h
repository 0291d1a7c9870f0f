// The program's picture: a blue arrow, a large red "dB", "dBm" in yellow and
// "dBµ" in green on grey. Drawn by code at any size; the window icon uses the
// 32 x 32 rendering.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace peg {

QPixmap ProgramPixmap(int size);
QIcon ProgramIcon();

}  // namespace peg
