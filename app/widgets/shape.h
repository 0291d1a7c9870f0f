// SPDX-License-Identifier: GPL-3.0-or-later
// A bar: a filled rectangle with an outline, whose width the program sets.
#pragma once

#include <QColor>
#include <QWidget>

namespace peg {

class Shape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)

public:
    explicit Shape(QWidget* parent = nullptr) : QWidget(parent) {}

    // The accessors of the properties the forms set keep Qt's camelCase.
    // NOLINTBEGIN(readability-identifier-naming)
    QColor brushColor() const { return brush_; }
    void setBrushColor(const QColor& color);
    QColor penColor() const { return pen_; }
    void setPenColor(const QColor& color);
    // NOLINTEND(readability-identifier-naming)
    void SetBarWidth(int pixels) { resize(qMax(0, pixels), height()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_ = Qt::white;
    QColor pen_ = Qt::black;
};

}  // namespace peg
