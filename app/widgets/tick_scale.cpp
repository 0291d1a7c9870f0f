// SPDX-License-Identifier: GPL-3.0-or-later
#include "tick_scale.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace peg {

namespace {

// The ticks run from half a thumb in from the left to half a thumb in from
// the right, so the thumb length fixes where they fall; the window's own style
// would make it about twice as long and squeeze the scale by a few pixels.
class ShortThumbStyle : public QProxyStyle {
public:
    ShortThumbStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_SliderLength)
            return 8;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// One style for every scale, owned by the application: a widget does not own
// its style, and this one must outlive the widgets that use it.
QStyle* ShortThumb()
{
    static QPointer<ShortThumbStyle> style;
    if (!style) {
        style = new ShortThumbStyle;
        style->setParent(QApplication::instance());
    }
    return style;
}

}  // namespace

TickScale::TickScale(QWidget* parent) : QSlider(Qt::Horizontal, parent) { setStyle(ShortThumb()); }

void TickScale::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The ticks in a call of their own: Fusion (Qt 6.4) draws them in the
    // outline of the groove's highlight whenever it has just drawn the groove
    // instead of taking it from the pixmap cache, and in its own outline
    // otherwise.
    option.subControls = QStyle::SC_SliderGroove;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &p, this);
    option.subControls = QStyle::SC_SliderTickmarks;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &p, this);
}

}  // namespace peg
