// SPDX-License-Identifier: GPL-3.0-or-later
// The classic look of the window, drawn over Qt's Fusion style: group boxes
// as a thin frame with the caption set into its top line, the box's ground
// filling all of it; entries and lists flat in their own grounds with a thin
// grey frame that turns into the bold focus mark while they have the focus;
// dialog buttons without pictures. The colours come from each control's
// palette, set once when the control is made (see Ink and Ground), so that
// nothing changes from one paint to the next and the pixmap cache keeps
// what it stores.
#pragma once

#include <QColor>
#include <QProxyStyle>
#include <initializer_list>

namespace peg {

class ClassicStyle : public QProxyStyle {
public:
    // Over Fusion, or over the given style, which it then owns.
    explicit ClassicStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// The colour of a control's text, passed on to the controls inside it.
void Ink(std::initializer_list<QWidget*> widgets, QColor ink);
// A control's text size in pixels, bold if asked.
void PixelSize(std::initializer_list<QWidget*> widgets, int pixels, bool bold = false);
// The ground a control fills itself with.
void Ground(std::initializer_list<QWidget*> widgets, QColor ground);

// The grounds every page shares: black ink, lime entries, white results,
// yellow lists (also when open).
void PageLook(QWidget* page);

// Lime, yellow, lavender and tooltip yellow of the page tables.
inline const QColor kLime(0, 255, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kLavender(169, 169, 211);
inline const QColor kInfoYellow(255, 255, 225);
inline const QColor kMaroon(128, 0, 0);

}  // namespace peg
