// SPDX-License-Identifier: GPL-3.0-or-later
// The S-meter's tick scale: a disabled slider whose ticks fall on the meter's
// 30-pixel steps. Its thumb is 8 pixels long, so the first tick sits 4 pixels
// in from its left edge, where the bars start. The thumb itself is not drawn:
// the scale shows no position, and at position 0 only half of it would fit.
#pragma once

#include <QSlider>

namespace peg {

class TickScale : public QSlider {
    Q_OBJECT

public:
    explicit TickScale(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace peg
