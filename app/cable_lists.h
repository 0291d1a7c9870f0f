// SPDX-License-Identifier: GPL-3.0-or-later
// The cable and frequency lists of the "Koaxialkabel" and "EIRP/ERP" pages,
// filled from the cable table itself: both pages look the table up by the
// chosen position, so every list holds the table's items in the table's order.
#pragma once

class QComboBox;

namespace peg {

// The nine cable types, row 0 first; no item chosen afterwards.
void FillCableNames(QComboBox* list);

// The fourteen frequencies in MHz, column 0 first; no item chosen afterwards.
void FillFrequencies(QComboBox* list);

}  // namespace peg
