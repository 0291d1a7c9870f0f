// The S-meter's tick scale: a disabled slider whose ticks fall on the meter's
// 30-pixel steps. Its thumb is 8 pixels long, so the first tick sits 4 pixels
// in from its left edge, where the bars start.
#pragma once

#include <QSlider>

namespace peg {

class TickScale : public QSlider {
    Q_OBJECT

public:
    explicit TickScale(QWidget* parent = nullptr);
};

}  // namespace peg
