// SPDX-License-Identifier: GPL-3.0-or-later
// Texts for the clipboard: a result in the form an entry reads back, and a
// page's inputs and results as plain lines for a logbook.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace peg {

// The clipboard text for `part` (all or a piece) of the result text `whole`.
// A result written with '.' as its decimal point (every FixedText) is given
// the locale's separator in place of the point, so that it pastes into any
// entry; blanks at the ends go. Any other text ("xxx", a pattern already in
// the locale's form, an entry's text echoed as typed) is copied as it is.
std::string CopyText(std::string_view whole, std::string_view part, std::string_view separator);

// One control of a page as written out: its caption, its value as shown and
// the unit beside it, under the heading of the group it stands in (empty for
// a control straight on the page).
struct TextRow {
    std::string group;
    std::string caption;
    std::string value;
    std::string unit;
};

// The page's text: the title on the first line, then the rows, a blank line
// and the group's heading before each group that follows (none where the
// heading repeats the title), one row a line as "caption: value unit". Rows
// without a value, and so groups where nothing is shown, are left out.
std::string PageText(std::string_view title, const std::vector<TextRow>& rows);

}  // namespace peg
