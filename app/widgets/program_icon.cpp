// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_icon.h"

#include <QGuiApplication>
#include <cmath>

namespace peg {

namespace {

// The pictures are C arrays in XPM form, kept as files of their own so that a
// pixel editor can open them.
#include "../../data/icons/pegulator-16.xpm"
#include "../../data/icons/pegulator-32.xpm"
#include "../../data/icons/pegulator-48.xpm"

struct Picture {
    int size;
    const char* const* xpm;
};

// Smallest first.
constexpr Picture kPictures[] = {{16, pegulator_16_xpm}, {32, pegulator_32_xpm}, {48, pegulator_48_xpm}};

}  // namespace

QImage ProgramImage(int pixels)
{
    // The picture whose whole-number enlargement comes closest to the size
    // without passing it; on a tie the finer drawing. Whatever is left over
    // is filled by repeating rows and columns, as a stretched bitmap does.
    const Picture* best = &kPictures[0];
    int bestFactor = 1;
    for (const Picture& picture : kPictures) {
        const int factor = pixels / picture.size;
        if (factor >= 1 && picture.size * factor >= best->size * bestFactor) {
            best = &picture;
            bestFactor = factor;
        }
    }
    const QImage image = QImage(best->xpm).convertToFormat(QImage::Format_RGB32);
    return image.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QPixmap ProgramPixmap(int size, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 0)
        devicePixelRatio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap = QPixmap::fromImage(ProgramImage(static_cast<int>(std::lround(size * devicePixelRatio))));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int pixels : {16, 32, 48, 64, 96, 128})
        icon.addPixmap(QPixmap::fromImage(ProgramImage(pixels)));
    return icon;
}

}  // namespace peg
