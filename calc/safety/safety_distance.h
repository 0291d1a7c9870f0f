// SPDX-License-Identifier: GPL-3.0-or-later
// Window "Sicherheitsabstand (BEMFV)": the far-field safety distance of one
// antenna of a fixed amateur station, from the same transmitter, cable and
// antenna chain as the EIRP/ERP page.
//
// The limits are those of the 26. BImSchV: Anhang 1b (6-minute averages, so
// compared with the EIRP times the mode and time factors) from 0.1 MHz to
// 300 GHz, and for 0.1 to 10 MHz also Anhang 1a (effective values while
// transmitting, so compared with the peak EIRP). In the far field
// E = sqrt(30 Ω · P_EIRP) / d and H = E / 377 Ω, so the distance at which a
// limit is met is d = sqrt(30 Ω · P) / E_limit, or / (377 Ω · H_limit).
#pragma once

#include <array>

#include "calc/page_table.h"
#include "core/controls.h"
#include "core/number.h"

namespace peg {

// The controls, in the struct's order: X(member type, name).
#define PEG_SAFETY_CONTROLS(X)                                                                                         \
    X(Entry&, SafetyEdit1)              /* frequency f in MHz */                                                       \
    X(const Choice&, SafetyComboBox1)   /* band: writes its frequency into SafetyEdit1 */                              \
    X(const Entry&, SafetyEdit2)        /* transmitter power P in W (PEP) */                                           \
    X(const Choice&, SafetyComboBox2)   /* cable: row of the cable table, -1 none */                                   \
    X(const Entry&, SafetyEdit3)        /* cable length in m */                                                        \
    X(const Entry&, SafetyEdit4)        /* cable loss in dB, typed, where the table has none */                        \
    X(const Entry&, SafetyEdit5)        /* antenna gain in dB */                                                       \
    X(const Choice&, SafetyRadioGroup1) /* 0 dBd, 1 dBi */                                                             \
    X(const Choice&, SafetyRadioGroup2) /* mode factor: 0 is 1.0, 1 is 0.5, 2 typed */                                 \
    X(const Entry&, SafetyEdit6)        /* mode factor, typed */                                                       \
    X(const Entry&, SafetyEdit7)        /* time factor, 0 to 1 */                                                      \
    X(Caption&, SafetyLabel1)           /* cable loss in dB */                                                         \
    X(Caption&, SafetyLabel2)           /* where the loss came from */                                                 \
    X(Caption&, SafetyLabel3)           /* gain in dBi */                                                              \
    X(Caption&, SafetyLabel4)           /* unit of the peak EIRP, "W" or "kW" */                                       \
    X(Caption&, SafetyLabel5)           /* peak EIRP */                                                                \
    X(Caption&, SafetyLabel6)           /* peak ERP in W */                                                            \
    X(Caption&, SafetyLabel7)           /* averaged EIRP in W */                                                       \
    X(Caption&, SafetyLabel8)           /* averaged ERP in W */                                                        \
    X(Caption&, SafetyLabel9)           /* E limit, Anhang 1b, V/m */                                                  \
    X(Caption&, SafetyLabel10)          /* H limit, Anhang 1b, A/m */                                                  \
    X(Caption&, SafetyLabel11)          /* E limit, Anhang 1a, V/m */                                                  \
    X(Caption&, SafetyLabel12)          /* H limit, Anhang 1a, A/m */                                                  \
    X(Caption&, SafetyLabel13)          /* distance for E in m */                                                      \
    X(Caption&, SafetyLabel14)          /* distance for H in m */                                                      \
    X(Caption&, SafetyLabel15)          /* safety distance in m, the larger */                                         \
    X(Caption&, SafetyLabel16)          /* boundary of the reactive near field, λ/(2π), in m */                      \
    X(Caption&, SafetyLabel17)          /* near-field note */                                                          \
    X(Caption&, SafetyLabel18)          /* whether the declaration is required */

struct SafetyPage {
    PEG_SAFETY_CONTROLS(PEG_MEMBER)
};

// Band list: writes the band's frequency into the frequency entry, with the
// locale's decimal separator, which runs SafetyEdit1Change.
void SafetyComboBox1Change(const SafetyPage& page);
// Every other input.
void SafetyEdit1Change(const SafetyPage& page);

PEG_PAGE_BUILDER(SafetyPage, PEG_SAFETY_CONTROLS)

// The amateur bands of the list, in its order: the name and the frequency in
// MHz written with '.'. The bands the cable table holds use its column
// frequency, so that picking one looks the loss up.
struct AmateurBand {
    const char* name;
    const char* megahertz;
};
inline constexpr std::array<AmateurBand, 18> kAmateurBands = {{
    {"2200 m", "0.1357"},
    {"630 m", "0.472"},
    {"160 m", "1.8"},
    {"80 m", "3.5"},
    {"60 m", "5.3515"},
    {"40 m", "7"},
    {"30 m", "10"},
    {"20 m", "14"},
    {"17 m", "18"},
    {"15 m", "21"},
    {"12 m", "24"},
    {"10 m", "28"},
    {"6 m", "50"},
    {"2 m", "144"},
    {"70 cm", "432"},
    {"23 cm", "1296"},
    {"13 cm", "2340"},
    {"3 cm", "10368"},
}};
// The band of each column of the cable table.
inline constexpr std::array<int, 14> kBandOfColumn = {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The limits of the 26. BImSchV at f MHz, stored; absent outside 0.1 MHz to
// 300 GHz (Anhang 1b) or outside 0.1 to 10 MHz (Anhang 1a). Where two rows
// meet (1, 10, 400, 2000 MHz) the stricter value holds.
struct FieldLimits {
    bool averaged = false;  // Anhang 1b applies
    Real e = 0;             // V/m
    Real h = 0;             // A/m
    bool peak = false;      // Anhang 1a applies too
    Real ePeak = 0;
    Real hPeak = 0;
};
FieldLimits LimitsAt(Real megahertz);

// The column of the cable table for a frequency, -1 when it holds none.
int TableColumnOf(Real megahertz);

// What the window shows, in its reading order.
inline constexpr PageResult kSafetyResults[] = {
    PEG_RESULT(SafetyPage, SafetyLabel1, "Kabeldämpfung", "dB"),
    PEG_RESULT(SafetyPage, SafetyLabel2, "Dämpfung", ""),
    PEG_RESULT(SafetyPage, SafetyLabel3, "Antennengewinn", "dBi"),
    PEG_WRITTEN_RESULT(SafetyPage, SafetyLabel5, "EIRP (Spitze)", SafetyLabel4, "W oder kW"),
    PEG_RESULT(SafetyPage, SafetyLabel6, "ERP (Spitze)", "W"),
    PEG_RESULT(SafetyPage, SafetyLabel7, "EIRP gemittelt", "W"),
    PEG_RESULT(SafetyPage, SafetyLabel8, "ERP gemittelt", "W"),
    PEG_RESULT(SafetyPage, SafetyLabel9, "E in V/m, Anhang 1b", ""),
    PEG_RESULT(SafetyPage, SafetyLabel10, "H in A/m, Anhang 1b", ""),
    PEG_RESULT(SafetyPage, SafetyLabel11, "E in V/m, Anhang 1a", ""),
    PEG_RESULT(SafetyPage, SafetyLabel12, "H in A/m, Anhang 1a", ""),
    PEG_RESULT(SafetyPage, SafetyLabel13, "Abstand für E", "m"),
    PEG_RESULT(SafetyPage, SafetyLabel14, "Abstand für H", "m"),
    PEG_RESULT(SafetyPage, SafetyLabel15, "Sicherheitsabstand", "m"),
    PEG_RESULT(SafetyPage, SafetyLabel16, "Nahfeldgrenze λ/(2π)", "m"),
    PEG_RESULT(SafetyPage, SafetyLabel17, "Nahfeld", ""),
    PEG_RESULT(SafetyPage, SafetyLabel18, "Anzeige nach § 9 BEMFV", ""),
};

}  // namespace peg
