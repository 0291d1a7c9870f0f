// SPDX-License-Identifier: GPL-3.0-or-later
// A computed station as figures to print: each configuration's figures with
// the digits the safety window shows for the same inputs, each antenna's
// safety zone, each group's combined zone and the site's figures. The
// figures carry "." as the decimal point; whoever prints them puts the
// separator wanted in its place. The table of configurations is also given
// as CSV, one line per configuration, for spreadsheets.
#pragma once

#include <string>
#include <vector>

#include "calc/station/site_check.h"
#include "calc/station/station.h"
#include "core/station_file.h"

namespace peg {

struct StationFigure {
    std::string key;      // a name for machines: "eirp_peak"
    std::string caption;  // German, as a reader of the window names it
    std::string text;     // as shown: digits with ".", "xxx", "-" or words
    std::string unit;     // "" for words and pure numbers
};

struct StationSection {
    std::string title;  // "Konfiguration 1: Dipol, 80 m"
    // Why nothing is computed here, in German; empty where all is.
    std::string problem;
    std::vector<StationFigure> figures;
};

struct StationReport {
    std::vector<StationSection> configurations;  // in the station's order
    std::vector<StationSection> antennas;        // their safety zones
    std::vector<StationSection> groups;          // transmitting at the same time
    StationSection site;
};

// The texts the station window and the command line share, with "." as
// the decimal point.
// A frequency to 100 Hz, with no more digits than it needs: 3.8, 144.0.
std::string MegahertzText(Real megahertz);
// Where a configuration's feed loss comes from, as the safety window says it.
std::string LossSourceText(const StationConfiguration& configuration, const ConfigurationResult& result);
// The configuration against its reactive near field: empty where there is no
// boundary.
std::string NearFieldNote(const ConfigurationResult& result);
// Whether the declaration under § 9 BEMFV is due for the site.
const char* DeclarationText(bool required);

// The check in the top view, with `separator` as the decimal point. A
// distance or a coordinate on the plan, to the centimetre ("3.30", never
// "-0.00").
std::string PlanMetresText(Real value, const std::string& separator);
// One zone's line: the verdict and what it rests on: "in der Draufsicht
// innerhalb, 3.30 m vom Rand (Seite 2)", "kreuzt die Grenze:
// Seitenansichten nötig (Seite 2 bei x = 20.00 m, y = 7.50 m)".
std::string CheckedZoneText(const ZoneCheck& zone, const std::string& separator);
// The whole check's result: "jede Zone in der Draufsicht innerhalb" or
// "Seitenansichten nötig" where it was checked; else why not: "keine Grenze
// angegeben", or the outline's problem.
std::string CheckResultText(const SiteCheck& check);

// How a configuration is named in lists: "Dipol, 80 m", "Yagi, 144.3 MHz",
// "Yagi, 2 m bei 145 MHz".
std::string ConfigurationName(const StationConfiguration& configuration);

StationReport ReportStation(const Station& station, const StationResult& result);

// The configurations table as CSV: a header line, then one line per
// configuration, fields separated by ";", texts in double quotes where they
// hold a ";", a quote or a line break, numbers with `decimal` as the decimal
// separator (a German spreadsheet reads ","), powers in W throughout, each
// line ended by a line feed.
std::string StationCsv(const Station& station, const StationResult& result, char decimal);

}  // namespace peg
