// SPDX-License-Identifier: GPL-3.0-or-later
// A result label: a fixed white box whose text is centred in it. The box
// keeps its place and size from the page tables; a text too wide for it (a
// power of 10^35 W, a resistance typed with thirty digits) is never cut:
// it is shown whole, in the same face and size, in a wider box drawn above
// its neighbours for as long as the text needs it: in the result's own row,
// centred on it or grown to one side only so as to leave the unit and the
// other captions in view, or, where the row has no such room, centred on it.
// The whole text is then also the box's tooltip; the box itself shows an
// ellipsis, never a part of the number, in case the wider box had to move
// off it to keep clear of other results.
//
// The text can be selected with the mouse and copied with Ctrl+C or the
// context menu; the label takes the focus only when clicked, so Tab passes
// over it as before.
#pragma once

#include <QLabel>
#include <QPointer>

namespace peg {

class ResultLabel : public QLabel {
    Q_OBJECT

public:
    explicit ResultLabel(QWidget* parent = nullptr);
    ~ResultLabel() override;

    // Writes the result and fits it: in the box when it fits, otherwise in
    // the wider box above it.
    void showText(const QString& text);

    // The label that shows the text to the user now: this one, or the wider
    // box while the text needs it.
    QLabel* shownBy() const;

    // Whether `text` fits in this box as it stands, with a pixel of white
    // left on either side.
    bool fits(const QString& text) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();
    QWidget* page() const;

    QPointer<QLabel> wide_;
};

}  // namespace peg
