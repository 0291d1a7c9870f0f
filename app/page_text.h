// SPDX-License-Identifier: GPL-3.0-or-later
// A page's inputs and results as plain text, for a logbook or a station's
// papers: what "Seite kopieren" puts on the clipboard.
#pragma once

#include <QString>

class QWidget;

namespace peg {

// The text of `page` under `title`: each input with its caption, value and
// unit in the keyboard order, then each result in reading order, grouped
// by the group boxes they stand in. Results are written as a copy of them
// gives them, so that a figure can be pasted back into an entry.
QString PageTextOf(const QWidget* page, const QString& title);

}  // namespace peg
