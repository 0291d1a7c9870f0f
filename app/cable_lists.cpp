#include "cable_lists.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <cstddef>

namespace peg {

namespace {

// Row and column labels of the cable table, in its order. The frequencies
// are only labels: no calculation parses them.
constexpr const char* kCableNames[] = {"RG 174", "RG 58",      "RG 213",    "H 100",   "H 155",
                                       "H 2000", "ECOFLEX 10", "AIRCELL 7", "AIRCOM +"};
constexpr const char* kFrequencies[] = {"1.8", "3.5", "7",  "10",  "14",  "18",   "21",
                                        "24",  "28",  "50", "144", "432", "1296", "2340"};

template <std::size_t N>
void Fill(QComboBox* list, const char* const (&texts)[N])
{
    // Adding the first item selects it; the lists start with none chosen, and
    // filling them is no choice of the user's, so it fires nothing.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const char* text : texts)
        list->addItem(QString::fromUtf8(text));
    list->setCurrentIndex(-1);
}

}  // namespace

void FillCableNames(QComboBox* list) { Fill(list, kCableNames); }

void FillFrequencies(QComboBox* list) { Fill(list, kFrequencies); }

}  // namespace peg
