// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the window's captions into their boxes. The pages were laid out
// for a face narrower than the free one that stands in for it, so some
// captions are wider than the boxes the page tables give them: an arrow
// would run under the group box beside it, a group box caption past its
// frame, a cable name under the list's drop-down button. Such a text is set
// with its letters drawn closer together, by just as much as the face's own
// metrics say it needs, and is never cut.
#pragma once

#include <QFont>

class QWidget;

namespace peg {

// `font` with its letters drawn closer together, so that `text` is at most
// `width` pixels wide; `font` itself when the text fits already.
QFont Narrowed(const QFont& font, const QString& text, qreal width);

// Fits the plain labels, group box captions and closed lists of a page
// into their boxes.
void FitTexts(QWidget* page);

// The width a group box leaves its caption inside the frame.
int CaptionRoom(const QWidget* groupBox);

// The width a closed list leaves its item beside the drop-down button.
int ItemRoom(const QWidget* list);

}  // namespace peg
