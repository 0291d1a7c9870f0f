// The chart beside the voltage entry: two periods of a sine of amplitude 1,
// with the peak (Us), peak-to-peak (Uss) and rms (Ueff) values marked. Drawn
// by code so it stays crisp at any scale.
#pragma once

#include <QWidget>

namespace peg {

class SineChart : public QWidget {
    Q_OBJECT

public:
    explicit SineChart(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace peg
