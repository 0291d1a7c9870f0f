// The cable and frequency lists of the "Koaxialkabel" and "EIRP/ERP" pages.
// Both pages look the cable table up by the chosen position, not by the item
// text, so all four lists must hold the same items in the table's order.
#pragma once

class QComboBox;

namespace peg {

// The nine cable types, row 0 first; no item chosen afterwards.
void FillCableNames(QComboBox* list);

// The fourteen frequencies in MHz, column 0 first; no item chosen afterwards.
void FillFrequencies(QComboBox* list);

}  // namespace peg
