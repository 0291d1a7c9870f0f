// SPDX-License-Identifier: GPL-3.0-or-later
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

    // The part of the chart its page shows; the page may be shorter than
    // the chart, and the chart is drawn whole within this part.
    QRect ShownArea() const;
    // Where the "Ueff" caption stands: above the dashed line, over the half
    // period in which the curve runs below zero, so nothing crosses it.
    QRect UeffCaption() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace peg
