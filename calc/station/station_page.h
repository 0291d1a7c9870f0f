// SPDX-License-Identifier: GPL-3.0-or-later
// Window "Station (BEMFV)": a whole fixed amateur station, its antennas and
// their configurations (one antenna on one band), kept in a station file.
// The detail controls show the configuration selected in the window's table
// and its antenna; each keystroke writes the typed texts into the station
// and recalculates that configuration with the safety window's far-field
// arithmetic, and the zones, groups and site figures it takes part in
// (calc/station/station.h, docs/station-method.md).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "calc/page_table.h"
#include "calc/station/site_check.h"
#include "calc/station/station.h"
#include "core/controls.h"
#include "core/station_file.h"

namespace peg {

// The controls, in the struct's order: X(member type, name).
#define PEG_STATION_CONTROLS(X)                                                                                        \
    X(Entry&, StationEdit1)        /* frequency f in MHz, typed */                                                     \
    X(Choice&, StationComboBox1)   /* band: 0 none (the frequency counts), then the band list */                       \
    X(Entry&, StationEdit2)        /* transmitter power P in W (PEP) */                                                \
    X(Choice&, StationComboBox2)   /* loss: none, typed, then AllCableNames() */                                       \
    X(Entry&, StationEdit3)        /* cable length in m */                                                             \
    X(Entry&, StationEdit4)        /* cable loss in dB, typed */                                                       \
    X(Entry&, StationEdit5)        /* further losses in dB: tuner, switch, connectors */                               \
    X(Entry&, StationEdit6)        /* antenna gain in dB */                                                            \
    X(Choice&, StationRadioGroup1) /* 0 dBd, 1 dBi */                                                                  \
    X(Choice&, StationRadioGroup2) /* mode factor: 0 is 1.0, 1 is 0.5, 2 typed */                                      \
    X(Entry&, StationEdit7)        /* mode factor, typed */                                                            \
    X(Entry&, StationEdit8)        /* time factor, 0 to 1 */                                                           \
    X(Entry&, StationEdit9)        /* angle attenuation towards the place looked at, dB */                             \
    X(Entry&, StationEdit10)       /* the antenna's name */                                                            \
    X(Choice&, StationComboBox3)   /* the antenna's kind */                                                            \
    X(Choice&, StationComboBox4)   /* its polarisation */                                                              \
    X(Entry&, StationEdit11)       /* height of its lowest point above ground, m */                                    \
    X(Entry&, StationEdit12)       /* main direction, degrees from north */                                            \
    X(Entry&, StationEdit13)       /* x on the site plan, m east */                                                    \
    X(Entry&, StationEdit14)       /* y on the site plan, m north */                                                   \
    X(Entry&, StationEdit15)       /* the station's call sign */                                                       \
    X(Entry&, StationEdit16)       /* operator */                                                                      \
    X(Entry&, StationEdit17)       /* address of the site */                                                           \
    X(Entry&, StationEdit18)       /* locator */                                                                       \
    X(Entry&, StationEdit19)       /* date of the declaration */                                                       \
    X(Choice&, StationComboBox5)   /* licence class: none, N, E, A */                                                  \
    X(Entry&, StationEdit20)       /* the site plan's north: degrees the plan is turned by */                          \
    X(Entry&, StationEdit21)       /* the controllable area's corners: "x; y / x; y / …" in m */                     \
    X(Entry&, StationEdit22)       /* the selected neighbouring plot's use */                                          \
    X(Entry&, StationEdit23)       /* its corners, as the controllable area's */                                       \
    X(Caption&, StationLabel1)     /* cable loss in dB */                                                              \
    X(Caption&, StationLabel2)     /* where the loss came from */                                                      \
    X(Caption&, StationLabel3)     /* gain in dBi */                                                                   \
    X(Caption&, StationLabel4)     /* unit of the peak EIRP, "W" or "kW" */                                            \
    X(Caption&, StationLabel5)     /* peak EIRP */                                                                     \
    X(Caption&, StationLabel6)     /* peak ERP in W */                                                                 \
    X(Caption&, StationLabel7)     /* averaged EIRP in W */                                                            \
    X(Caption&, StationLabel8)     /* averaged ERP in W */                                                             \
    X(Caption&, StationLabel9)     /* E limit, Anhang 1b, V/m */                                                       \
    X(Caption&, StationLabel10)    /* H limit, Anhang 1b, A/m */                                                       \
    X(Caption&, StationLabel11)    /* E limit, Anhang 1a, V/m */                                                       \
    X(Caption&, StationLabel12)    /* H limit, Anhang 1a, A/m */                                                       \
    X(Caption&, StationLabel13)    /* distance for E in m */                                                           \
    X(Caption&, StationLabel14)    /* distance for H in m */                                                           \
    X(Caption&, StationLabel15)    /* safety distance in m */                                                          \
    X(Caption&, StationLabel16)    /* boundary of the reactive near field, λ/(2π), in m */                           \
    X(Caption&, StationLabel17)    /* near-field note */                                                               \
    X(Caption&, StationLabel18)    /* total loss: cable and further losses, dB */                                      \
    X(Caption&, StationLabel19)    /* the frequency whose figures are shown, MHz */                                    \
    X(Caption&, StationLabel20)    /* the library's cable figures differ from those kept */                            \
    X(Caption&, StationLabel21)    /* licence check of the configuration */                                            \
    X(Caption&, StationLabel22)    /* why the configuration is not computed */                                         \
    X(Caption&, StationLabel23)    /* the antenna's safety zone in m */                                                \
    X(Caption&, StationLabel24)    /* the same with angle attenuation */                                               \
    X(Caption&, StationLabel25)    /* the zones of the simultaneous groups, one line each */                           \
    X(Caption&, StationLabel26)    /* the site's EIRP in W */                                                          \
    X(Caption&, StationLabel27)    /* whether the declaration is required */                                           \
    X(Caption&, StationLabel28)    /* licence breach anywhere in the station */                                        \
    X(Caption&, StationLabel29)    /* the check in the top view: its result, or why nothing is checked */              \
    X(Caption&, StationLabel30)    /* the selected antenna's zone against the controllable area */                     \
    X(Caption&, StationLabel31)    /* each simultaneous group's zone against it, one line each */

// The station the window holds: what the page's recalculations read and
// write besides the controls. Every rig that builds the page gets one, so a
// page built on fakes works alone.
struct StationDocument {
    Station station;
    int antenna = -1;        // selected, or -1
    int configuration = -1;  // selected, or -1
    int neighbour = -1;      // the neighbouring plot selected, or -1
    StationResult last;      // of the whole station, kept up to date by each recalculation
    SiteCheck check;         // of `last` against the controllable area, as up to date
    // Called at the end of each recalculation that changed the station (the
    // window updates its tables, its title and the recovery copy).
    std::function<void()> changed;
};

// A new station: one dipole on 80 m, selected, computed.
Station NewStation();
std::shared_ptr<StationDocument> NewStationDocument();
// Puts `station` into the document, selects its first configuration (and
// its antenna) and computes everything.
void SetStation(StationDocument& document, Station station);

struct StationPage {
    PEG_STATION_CONTROLS(PEG_MEMBER)
    std::shared_ptr<StationDocument> document;
};

// Every input: the station's own fields, and those of the selected
// configuration and its antenna. The typed
// texts go into the station (NumberFromEntry, with the locale's separator),
// the configuration is computed with the zones, groups and site figures it
// takes part in, and the results are written. An entry that does not read
// voids the figures ("xxx") and its conversion fault is raised at the end.
void StationEdit1Change(const StationPage& page);

// The detail controls set from the document's selection (the window does so
// quietly and then runs StationEdit1Change once). Selecting a configuration
// selects its antenna.
void StationLoad(const StationPage& page);
// The positions the lists and radio groups take for the selection: the
// window sets them quietly with the entries, a rig sets its fakes.
struct StationChoices {
    int band = 0;  // 0 for none, else the band list's position plus one
    int loss = 0;
    int kind = 0;
    int polarisation = 0;
    int licence = 0;
    int gainUnit = 0;
    int mode = 0;
};
StationChoices LoadedChoices(const StationDocument& document);
void SelectConfiguration(StationDocument& document, int index);
void SelectAntenna(StationDocument& document, int index);
void SelectNeighbour(StationDocument& document, int index);

// An outline on the site plan as its entry shows it, corner after corner:
// "0; 0 / 20; 0 / 20; 15 / 0; 15", with the locale's separator. Read back,
// each corner is split at its first ";", the corners at each "/"; blanks
// around them do not count, and a number that does not read is kept as
// typed (the check names its corner). More corners than a file holds are
// read too: saving then refuses and says why, nothing is dropped.
std::string CornersText(const std::vector<PlanCorner>& corners, const std::string& separator);
std::vector<PlanCorner> CornersFromText(const std::string& text, const std::string& separator);

// The edits of the window's tables; each recomputes the station and selects
// what it added or what is left. A removed antenna takes its configurations
// along; a removed configuration leaves the groups it was in.
void AddAntenna(StationDocument& document);
void CopyAntenna(StationDocument& document);
void RemoveAntenna(StationDocument& document);
void AddConfiguration(StationDocument& document);
void CopyConfiguration(StationDocument& document);
void RemoveConfiguration(StationDocument& document);
// A neighbouring plot ("Nachbargrundstück", no corners yet), selected; at
// most kNeighboursLimit. Removing takes the selected one.
void AddNeighbour(StationDocument& document);
void RemoveNeighbour(StationDocument& document);
// Whether one more row of each table still makes a file that reads.
bool MayAddAntenna(const StationDocument& document);
bool MayAddConfiguration(const StationDocument& document);
bool MayAddGroup(const StationDocument& document);
bool MayAddNeighbour(const StationDocument& document);
// The selected configuration onto antenna `index` (its name taken).
void MoveConfiguration(StationDocument& document, int antenna);
// A group of the configurations given (at least two, distinct); false where
// it is none.
bool AddGroup(StationDocument& document, std::vector<std::size_t> configurations);
void RemoveGroup(StationDocument& document, std::size_t group);

// The rows of the tables as the window shows them, with the locale's separator.
std::vector<std::string> AntennaRow(const StationDocument& document, std::size_t index);
std::vector<std::string> ConfigurationRow(const StationDocument& document, std::size_t index);
std::vector<std::string> GroupRow(const StationDocument& document, std::size_t index);
std::vector<std::string> NeighbourRow(const StationDocument& document, std::size_t index);
inline constexpr const char* kAntennaColumns[] = {"Name", "Art", "Gewinn", "Höhe", "x; y", "Schutzzone"};
inline constexpr const char* kConfigurationColumns[] = {"Antenne", "Band / Frequenz", "Leistung", "Dämpfung",
                                                        "EIRP",    "Abstand",         "Zulassung"};
inline constexpr const char* kGroupColumns[] = {"Konfigurationen", "Zone"};
inline constexpr const char* kNeighbourColumns[] = {"Nutzung", "Ecken"};

std::span<const char* const> StationBandNames();
std::span<const char* const> StationLossNames();
std::span<const char* const> AntennaKindNames();
std::span<const char* const> PolarisationNames();
std::span<const char* const> LicenceClassNames();
// The first item of the loss list that is a cable.
inline constexpr int kStationFirstCable = 2;

PEG_PAGE_CONTROLS(StationPage, PEG_STATION_CONTROLS, kStationControls, .document = NewStationDocument())

inline constexpr Recalculation kStationRecalculations[] = {
    PEG_RECALCULATION(StationPage, StationEdit1Change, PEG_INPUT(StationPage, StationEdit1),
                      PEG_INPUT(StationPage, StationComboBox1), PEG_INPUT(StationPage, StationEdit2),
                      PEG_INPUT(StationPage, StationComboBox2), PEG_INPUT(StationPage, StationEdit3),
                      PEG_INPUT(StationPage, StationEdit4), PEG_INPUT(StationPage, StationEdit5),
                      PEG_INPUT(StationPage, StationEdit6), PEG_INPUT(StationPage, StationRadioGroup1),
                      PEG_INPUT(StationPage, StationRadioGroup2), PEG_INPUT(StationPage, StationEdit7),
                      PEG_INPUT(StationPage, StationEdit8), PEG_INPUT(StationPage, StationEdit9),
                      PEG_INPUT(StationPage, StationEdit10), PEG_INPUT(StationPage, StationComboBox3),
                      PEG_INPUT(StationPage, StationComboBox4), PEG_INPUT(StationPage, StationEdit11),
                      PEG_INPUT(StationPage, StationEdit12), PEG_INPUT(StationPage, StationEdit13),
                      PEG_INPUT(StationPage, StationEdit14), PEG_INPUT(StationPage, StationEdit15),
                      PEG_INPUT(StationPage, StationEdit16), PEG_INPUT(StationPage, StationEdit17),
                      PEG_INPUT(StationPage, StationEdit18), PEG_INPUT(StationPage, StationEdit19),
                      PEG_INPUT(StationPage, StationComboBox5), PEG_INPUT(StationPage, StationEdit20),
                      PEG_INPUT(StationPage, StationEdit21), PEG_INPUT(StationPage, StationEdit22),
                      PEG_INPUT(StationPage, StationEdit23)),
};

// What the window shows, in its reading order.
inline constexpr PageResult kStationResults[] = {
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel19, "bei", "MHz"),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel1, "Kabeldämpfung", "dB"),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel2, "Dämpfung", ""),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel18, "Gesamtdämpfung", "dB"),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel20, "Kabeldaten", ""),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel3, "Antennengewinn", "dBi"),
    PEG_WRITTEN_RESULT_OF(StationPage, StationEdit1Change, StationLabel5, "EIRP (Spitze)", StationLabel4, "W oder kW"),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel6, "ERP (Spitze)", "W"),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel7, "EIRP gemittelt", "W"),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel8, "ERP gemittelt", "W"),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel9, "E in V/m, Anhang 1b", ""),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel10, "H in A/m, Anhang 1b", ""),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel11, "E in V/m, Anhang 1a", ""),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel12, "H in A/m, Anhang 1a", ""),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel13, "Abstand für E", "m"),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel14, "Abstand für H", "m"),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel15, "Sicherheitsabstand", "m"),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel16, "Nahfeldgrenze λ/(2π)", "m"),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel17, "Nahfeld", ""),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel21, "Zulassung", ""),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel22, "Nicht berechnet", ""),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel23, "Schutzzone der Antenne", "m"),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel24, "Schutzzone mit Winkeldämpfung", "m"),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel25, "Gleichzeitig senden", ""),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel26, "EIRP am Standort", "W"),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel27, "Anzeige nach § 9 BEMFV", ""),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel28, "Zulassungsklasse der Station", ""),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel29, "Prüfung in der Draufsicht", ""),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel30, "Schutzzone der Antenne am Rand", ""),
    PEG_RESULT_OF(StationPage, StationEdit1Change, StationLabel31, "Gleichzeitige Zonen am Rand", ""),
};

inline constexpr const char* kStationKeyboardOrder[] = {
    "StationEdit15",    "StationEdit16", "StationEdit17",    "StationEdit18",      "StationEdit19",
    "StationComboBox5", "StationEdit10", "StationComboBox3", "StationEdit6",       "StationRadioGroup1",
    "StationComboBox4", "StationEdit11", "StationEdit12",    "StationEdit13",      "StationEdit14",
    "StationComboBox1", "StationEdit1",  "StationEdit2",     "StationComboBox2",   "StationEdit3",
    "StationEdit4",     "StationEdit5",  "StationEdit9",     "StationRadioGroup2", "StationEdit7",
    "StationEdit8",     "StationEdit20", "StationEdit21",    "StationEdit22",      "StationEdit23"};
// The new station's: one dipole, 100 W on 80 m.
inline constexpr StartText kStationStarts[] = {PEG_STARTS(StationPage, StationEdit2, "100"),
                                               PEG_STARTS(StationPage, StationEdit10, "Antenne 1"),
                                               PEG_STARTS(StationPage, StationLabel4, "W")};
inline constexpr ListItems kStationLists[] = {PEG_LIST(StationPage, StationComboBox1, StationBandNames),
                                              PEG_LIST(StationPage, StationComboBox2, StationLossNames),
                                              PEG_LIST(StationPage, StationComboBox3, AntennaKindNames),
                                              PEG_LIST(StationPage, StationComboBox4, PolarisationNames),
                                              PEG_LIST(StationPage, StationComboBox5, LicenceClassNames)};
inline constexpr const char* kStationNames[] = {"station"};
inline constexpr ToolWindowFacts kStationWindow = {.action = "Station1",
                                                   .menuText = "&Station (BEMFV)…",
                                                   .prefix = "Station",
                                                   .takesOverFrom = nullptr,
                                                   .opening = "StationEdit1Change"};
inline constexpr PageTable kStationTable = {
    .form = "StationForm",
    .name = "station",
    .controls = kStationControls,
    .recalculations = kStationRecalculations,
    .build = BuildShared<StationPage>,
    .results = kStationResults,
    .caption = "Station (BEMFV)",
    .helpContext = 16,
    .keyboardOrder = kStationKeyboardOrder,
    .starts = kStationStarts,
    .lists = kStationLists,
    .command = {.names = kStationNames,
                .summary = "Alle Antennen und Bänder einer Station aus einer Stationsdatei, mit Schutzzonen",
                .inputs = {},
                .notes = "Das Fenster „Station (BEMFV)“ im Menü Extras. Jede Konfiguration (eine Antenne auf einem "
                         "Band) im Fernfeld wie im Fenster „Sicherheitsabstand (BEMFV)“, ein Band an beiden "
                         "Bandgrenzen; die Schutzzone jeder Antenne, für gleichzeitig sendende Konfigurationen die "
                         "Summe nach Anhang 2 der 26. BImSchV (Σ (d_i/r_i)² ≥ 1 für Anhang 1b, Σ d_1a,i/r_i ≥ 1 "
                         "für Anhang 1a), die EIRP am Standort, die Anzeigepflicht ab 10 W und die Leistungsgrenze "
                         "der Zulassungsklasse (AFuV Anlage 1).",
                .file = "DATEI"},
    .window = &kStationWindow,
};

}  // namespace peg
