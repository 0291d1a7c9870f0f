// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_report.h"

#include <cstddef>

#include "calc/cable/eirp.h"
#include "core/text.h"

namespace peg {

namespace {

// A distance as the safety window shows it: to the centimetre.
std::string Metres(Real d) { return FixedText(d, 3, 2); }

// Where the limits are set the field's digits, else what the window shows.
std::string Limit(bool set, Real value, int decimals) { return set ? FixedText(value, 3, decimals) : "-"; }

// The text as entered decides this, not its value, and both the section and the CSV row ask here,
// so they show the attenuated distance under the same condition.
bool HasAngleAttenuation(const StationConfiguration& c) { return !c.angleAttenuation.text.empty(); }

// One configuration as a section. A configuration with a problem yields title and problem but no
// figures. With an empty problem, the EIRP and ERP values in r.far must be set, since they are
// dereferenced below without a test.
StationSection ConfigurationSection(std::size_t index, const StationConfiguration& c, const ConfigurationResult& r)
{
    StationSection section{"Konfiguration " + std::to_string(index + 1) + ": " + ConfigurationName(c), r.problem, {}};
    // Has to come before the figures: the reads of *far.eirp and its neighbours rely on a
    // configuration without a problem.
    if (!r.problem.empty())
        return section;
    const FarFieldFigures& far = r.far;
    const FieldLimits& limits = far.limits;
    // The text and its unit are chosen together, so the peak EIRP must be printed with eirp.unit.
    // The other powers in this list are fixed to W.
    const EirpShown eirp = EirpText(*far.eirp);
    auto& figures = section.figures;
    // These figures are present in every computed configuration, in this order. Limits that are
    // not set show "-" instead of dropping out, and an ERP that is not above zero is written as a
    // plain "0" without going through FixedText. The figures that depend on a condition are
    // appended afterwards.
    figures = {
        {"mhz", "Frequenz", MegahertzText(r.megahertz), "MHz"},
        {"cable_loss", "Kabeldämpfung", FixedText(r.cableDb, 3, 1), "dB"},
        {"loss_source", "Dämpfung", LossSourceText(c, r), ""},
        {"loss", "Dämpfung gesamt", FixedText(r.lossDb, 3, 1), "dB"},
        {"eirp_peak", "EIRP (Spitze)", eirp.text, eirp.unit},
        {"erp_peak", "ERP (Spitze)", *far.erp > 0 ? FixedText(*far.erp, 3, 1) : "0", "W"},
        {"eirp_average", "EIRP gemittelt", FixedText(*far.eirpAverage, 3, 1), "W"},
        {"erp_average", "ERP gemittelt", FixedText(*far.erpAverage, 3, 1), "W"},
        {"e_limit_1b", "E in V/m, Anhang 1b", Limit(limits.averaged, limits.e, 2), ""},
        {"h_limit_1b", "H in A/m, Anhang 1b", Limit(limits.averaged, limits.h, 3), ""},
        {"e_limit_1a", "E in V/m, Anhang 1a", Limit(limits.peak, limits.ePeak, 2), ""},
        {"h_limit_1a", "H in A/m, Anhang 1a", Limit(limits.peak, limits.hPeak, 3), ""},
        {"distance_e", "Abstand für E", Metres(far.e), "m"},
        {"distance_h", "Abstand für H", Metres(far.h), "m"},
        {"safety_distance", "Sicherheitsabstand", Metres(far.d), "m"},
    };
    if (HasAngleAttenuation(c))
        figures.push_back(
            {"safety_distance_attenuated", "Sicherheitsabstand mit Winkeldämpfung", Metres(r.attenuated.d), "m"});
    if (far.nearField) {
        // From 10 cm on to the centimetre, below to a tenth of a millimetre.
        const Real boundary = *far.nearField;
        // A boundary of exactly 0.1 m is not below the limit and keeps two decimals. At 1296 MHz,
        // λ/(2π) is about 0.037 m, where two decimals would leave a single useful digit, so four
        // are asked for.
        figures.push_back(
            {"near_field", "Nahfeldgrenze λ/(2π)", FixedText(boundary, 3, boundary < Store(0.1L) ? 4 : 2), "m"});
        // Inside the test for a boundary, so the note is not the empty text NearFieldNote gives
        // without one.
        figures.push_back({"near_field_note", "Nahfeld", NearFieldNote(r), ""});
    }
    if (r.libraryDiffers)
        figures.push_back({"library", "Kabeldaten",
                           "gerechnet mit den gespeicherten Datenblattpunkten; die Bibliothek hat andere oder "
                           "das Kabel nicht",
                           ""});
    if (r.licence.checked)
        figures.push_back({"licence", "Lizenzklasse", r.licence.text, ""});
    return section;
}

// Turns zero-based indexes into the numbers a reader sees: {0, 2} becomes "1, 3". An empty vector
// gives an empty text.
std::string Numbers(const std::vector<std::size_t>& indexes)
{
    std::string list;
    // The list is empty only before the first number, so that test alone keeps a leading separator
    // out.
    for (const std::size_t i : indexes)
        list += (list.empty() ? "" : ", ") + std::to_string(i + 1);
    return list;
}

// One group transmitting at the same time, in one of three forms: a problem only, the EIRP sum
// with a single radius, or the EIRP sum with one reach per configuration. The index selects the
// group in the station, and zone must be the result for that same group.
StationSection GroupSection(std::size_t index, const Station& station, const GroupZone& zone)
{
    const std::vector<std::size_t>& group = station.simultaneous[index];
    StationSection section{"Gleichzeitig " + std::to_string(index + 1) + ": Konfigurationen " + Numbers(group), "", {}};
    if (!zone.computed) {
        section.problem = "Nicht jede Konfiguration der Gruppe ist gerechnet";
        return section;
    }
    section.figures.push_back({"eirp_sum", "EIRP zusammen (Spitze)", FixedText(zone.eirpSum, 3, 1), "W"});
    // With a common point one radius describes the whole zone, so the separate reaches are left
    // out.
    if (zone.atOnePoint) {
        section.figures.push_back({"radius", "Gemeinsame Zone an einem Punkt, Radius", Metres(zone.radius), "m"});
        return section;
    }
    // zone.reach runs parallel to the group, so it must not be longer than the group.
    for (std::size_t k = 0; k < zone.reach.size(); ++k) {
        // k is the place in the group, c the configuration's index in the station. For the group
        // {0, 2}, k = 1 gives c = 2, hence the key "reach_3" and "Konfiguration 3".
        const std::size_t c = group[k];
        section.figures.push_back(
            {"reach_" + std::to_string(c + 1),
             "Reichweite ab " + station.configurations[c].antenna + " (Konfiguration " + std::to_string(c + 1) + ")",
             Metres(zone.reach[k]), "m"});
    }
    return section;
}

// Combines the summed figures of the result with a licence line gathered here from the single
// configurations.
StationSection SiteSection(const Station& station, const StationResult& result)
{
    StationSection site{"Standort", "", {}};
    site.figures.push_back(
        {"site_eirp", "EIRP am Standort, höchstens gleichzeitig", FixedText(result.siteEirp, 3, 1), "W"});
    site.figures.push_back({"declaration", "Anzeige nach § 9 BEMFV", DeclarationText(result.declarationRequired), ""});
    // Stays as it is when the station names no licence class; otherwise one of the texts below
    // replaces it.
    std::string licence = "keine Klasse angegeben";
    if (station.licence != LicenceClass::None) {
        std::vector<std::size_t> breaches;
        for (std::size_t i = 0; i < result.configurations.size(); ++i)
            if (result.configurations[i].licence.breach)
                breaches.push_back(i);
        // Singular and plural need different German wording: breaches {1} give "überschritten in
        // Konfiguration 2", breaches {0, 2} give "überschritten in den Konfigurationen 1, 3".
        licence = breaches.empty() ? "eingehalten"
                                   : std::string(breaches.size() == 1 ? "überschritten in Konfiguration "
                                                                      : "überschritten in den Konfigurationen ") +
                                         Numbers(breaches);
    }
    site.figures.push_back({"licence", "Lizenzklasse", licence, ""});
    return site;
}

// A CSV field: in quotes, doubled inside, where it holds what would split it.
std::string Field(const std::string& text)
{
    // A comma does not force quotes, because the columns are split by ";". The text A"B;C comes
    // out as "A""B;C".
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// A number's text with the decimal separator asked for.
std::string Decimal(std::string text, char decimal)
{
    // Replaces every point in the text, so it is meant for a single number and not for names or
    // notes.
    for (char& c : text)
        if (c == '.')
            c = decimal;
    return text;
}

}  // namespace

std::string PlanMetresText(Real value, const std::string& separator)
{
    // The sign is judged on the rounded text, not on the value: -0.004 rounds to "-0.00" and loses
    // its minus, while -0.02 keeps it. That comparison must run before the separator is put in, as
    // it looks for a point.
    std::string text = FixedText(value, 1, 2);
    // A coordinate a hair below zero is on the axis, not beside it.
    if (text == "-0.00")
        text.erase(0, 1);
    // A text without a point passes unchanged. The separator is a string, so it may be longer than
    // one character.
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

std::string CheckedZoneText(const ZoneCheck& zone, const std::string& separator)
{
    // The placement is read only for a zone that was checked.
    if (!zone.checked)
        return "nicht geprüft: keine gerechnete Zone";
    const ZonePlacement& p = zone.placement;
    // Edges are counted from zero in the placement and from one in the text, so edge 1 reads
    // "Seite 2".
    const std::string edge = "Seite " + std::to_string(p.edge + 1);
    const std::string at =
        "x = " + PlanMetresText(p.at.x, separator) + " m, y = " + PlanMetresText(p.at.y, separator) + " m";
    // An inside zone reports its margin to the nearest edge; the other cases name the edge and the
    // point on it. A placement none of the cases names falls through to the bare verdict.
    switch (p.placement) {
    case Placement::Inside:
        return zone.verdict + ", " + PlanMetresText(p.margin, separator) + " m vom Rand (" + edge + ")";
    case Placement::Touches:
        return zone.verdict + " (berührt " + edge + " bei " + at + ")";
    case Placement::Crosses:
        return zone.verdict + " (" + edge + " bei " + at + ")";
    case Placement::AntennaOutside:
        return zone.verdict + " (die Antenne steht auf oder außerhalb der Grenze, nächste Stelle: " + edge + " bei " +
               at + ")";
    }
    return zone.verdict;
}

// The problem is consulted only when nothing was checked, and allInside only when something was.
std::string CheckResultText(const SiteCheck& check)
{
    if (!check.checked)
        return check.problem.empty() ? "keine Grenze angegeben" : check.problem;
    return check.allInside ? "jede Zone in der Draufsicht innerhalb" : "Seitenansichten nötig";
}

std::string MegahertzText(Real f)
{
    // To 100 Hz, with the zeros after the first decimal dropped: 3.8, 144.0.
    std::string text = FixedText(f, 1, 4);
    // In exponent form the last zeros belong to the exponent: trimming would turn 1E10 into 1E1.
    if (text.find('E') != std::string::npos)
        return text;
    // Stops at the zero right behind the point: "144.0000" ends as "144.0", "145.1250" as
    // "145.125". The loop relies on a text with a point and decimals.
    while (text.back() == '0' && text[text.size() - 2] != '.')
        text.pop_back();
    return text;
}

std::string LossSourceText(const StationConfiguration& c, const ConfigurationResult& r)
{
    // The typed loss is not used where the cable has a figure, as the safety
    // window says.
    std::string source = r.lossSource;
    // The remark needs all three: the cable chosen as source, a source text other than
    // "eingegeben", and something in the loss field.
    if (c.lossFrom == LossFrom::Cable && source != "eingegeben" && !c.loss.text.empty())
        source += " – Eingabe ungenutzt";
    return source;
}

std::string NearFieldNote(const ConfigurationResult& r)
{
    // Two members share a name: r.far.nearField is the boundary and may be absent, while
    // r.nearField only selects between the inside and outside wording below.
    if (!r.far.nearField)
        return "";
    // The regulator's guidance admits the far-field figure always. For a
    // full-size antenna it is usually larger than a near-field method gives;
    // an electrically small antenna can be stronger close by than it says.
    if (r.electricallySmall)
        return r.nearField ? "im reaktiven Nahfeld einer elektrisch kleinen Antenne: ihr Nahfeld kann stärker sein "
                             "als die Fernfeldformel sagt; Nahfeldverfahren oder Messung nötig"
                           : "außerhalb des reaktiven Nahfelds; elektrisch kleine Antenne: Nahfeld prüfen";
    return r.nearField ? "im reaktiven Nahfeld: der Fernfeldwert ist zulässig und bei Antennen voller Größe meist "
                         "größer als Nahfeldberechnung, Karlsruher Studie oder Messung ergeben"
                       : "außerhalb des reaktiven Nahfelds";
}

const char* DeclarationText(bool required)
{
    // The flag is taken as given; the 10 W in the texts are not compared with anything here.
    return required ? "ja, ab 10 W EIRP am Standort" : "nein, unter 10 W EIRP am Standort";
}

std::string ConfigurationName(const StationConfiguration& c)
{
    const auto typed = [](const TypedNumber& mhz) { return mhz.text + " MHz"; };
    if (c.band.empty())
        return c.antenna + ", " + typed(c.mhz);
    // The band alone is enough only if nothing was entered as frequency. An entry that could not
    // be read counts as entered and takes the longer form below.
    if (c.mhz.text.empty() && !c.mhz.unread)
        return c.antenna + ", " + c.band;
    return c.antenna + ", " + c.band + " bei " + typed(c.mhz);
}

// The station and the result are walked by the same index without a length check, so the result
// must come from this very station, with its configurations, antennas and groups in the same
// order.
StationReport ReportStation(const Station& station, const StationResult& result)
{
    StationReport report;
    report.configurations.reserve(station.configurations.size());
    for (std::size_t i = 0; i < station.configurations.size(); ++i)
        report.configurations.push_back(ConfigurationSection(i, station.configurations[i], result.configurations[i]));
    report.antennas.reserve(station.antennas.size());
    for (std::size_t i = 0; i < station.antennas.size(); ++i) {
        const AntennaZone& zone = result.antennas[i];
        StationSection section{"Antenne " + station.antennas[i].name, "", {}};
        // Without a distance there is no zone to show. Where there is one, zone.attenuated must be
        // set as well, since it is dereferenced next.
        if (!zone.distance)
            section.problem = "Keine Konfiguration der Antenne ist gerechnet";
        else {
            section.figures.push_back({"zone", "Schutzzone (größter Sicherheitsabstand)", Metres(*zone.distance), "m"});
            // The second figure appears only if the attenuation changes the zone; the values are
            // compared, not the rounded texts.
            if (*zone.attenuated != *zone.distance)
                section.figures.push_back(
                    {"zone_attenuated", "Schutzzone mit Winkeldämpfung", Metres(*zone.attenuated), "m"});
        }
        report.antennas.push_back(std::move(section));
    }
    report.groups.reserve(station.simultaneous.size());
    for (std::size_t i = 0; i < station.simultaneous.size(); ++i)
        report.groups.push_back(GroupSection(i, station, result.groups[i]));
    report.site = SiteSection(station, result);
    return report;
}

// Each row must fill the 23 columns of the header in its order, whether the configuration is
// computed or not. A new column therefore needs a change in the header, in both branches and in
// the resize count.
std::string StationCsv(const Station& station, const StationResult& result, char decimal)
{
    // Fixed columns, powers in W: a spreadsheet sums a column only in one unit.
    static const char* const kHeader =
        "Nr.;Antenne;Band;Frequenz (MHz);Leistung (W PEP);Kabel;Kabeldämpfung (dB);Dämpfung gesamt (dB);"
        "EIRP Spitze (W);ERP Spitze (W);EIRP gemittelt (W);ERP gemittelt (W);E Anhang 1b (V/m);"
        "H Anhang 1b (A/m);E Anhang 1a (V/m);H Anhang 1a (A/m);Abstand E (m);Abstand H (m);"
        "Sicherheitsabstand (m);mit Winkeldämpfung (m);Nahfeldgrenze (m);Lizenzklasse;Hinweis";
    std::string csv = std::string(kHeader) + "\n";
    for (std::size_t i = 0; i < station.configurations.size(); ++i) {
        const StationConfiguration& c = station.configurations[i];
        const ConfigurationResult& r = result.configurations[i];
        std::vector<std::string> row = {std::to_string(i + 1), Field(c.antenna), Field(c.band)};
        // Appends without quoting, so a decimal separator of ";" would split the cell in two.
        const auto number = [&row, decimal](const std::string& text) { row.push_back(Decimal(text, decimal)); };
        const std::string cable = c.lossFrom == LossFrom::Cable   ? c.cable
                                  : c.lossFrom == LossFrom::Typed ? "Dämpfung eingegeben"
                                                                  : "kein Kabel";
        if (!r.problem.empty()) {
            // A configuration that was not computed still shows its typed frequency and power, as
            // entered; what could not be read stays blank.
            number(c.mhz.unread ? "" : c.mhz.text);
            number(c.watts.unread ? "" : c.watts.text);
            row.push_back(Field(cable));
            // Six cells are filled so far. Growing to 21 blanks the figures up to the near-field
            // boundary; the empty licence cell and the problem as "Hinweis" then make 23.
            row.resize(21);
            row.emplace_back("");
            row.push_back(Field(r.problem));
        } else {
            const FarFieldFigures& far = r.far;
            number(MegahertzText(r.megahertz));
            // An empty power field is written as 0, so a computed row has a number in this column.
            number(c.watts.text.empty() ? "0" : c.watts.text);
            row.push_back(Field(cable));
            number(FixedText(r.cableDb, 3, 1));
            number(FixedText(r.lossDb, 3, 1));
            // Formatted directly in W instead of through EirpText, whose unit can differ from row
            // to row.
            number(FixedText(*far.eirp, 3, 1));
            number(*far.erp > 0 ? FixedText(*far.erp, 3, 1) : "0");
            number(FixedText(*far.eirpAverage, 3, 1));
            number(FixedText(*far.erpAverage, 3, 1));
            number(Limit(far.limits.averaged, far.limits.e, 2));
            number(Limit(far.limits.averaged, far.limits.h, 3));
            // Where no peak limit is set these two cells stay empty, while the columns for Anhang
            // 1b carry "-".
            number(far.limits.peak ? FixedText(far.limits.ePeak, 3, 2) : "");
            number(far.limits.peak ? FixedText(far.limits.hPeak, 3, 3) : "");
            number(Metres(far.e));
            number(Metres(far.h));
            number(Metres(far.d));
            number(HasAngleAttenuation(c) ? Metres(r.attenuated.d) : "");
            // The zero only stands in so that the comparison in the next statement has a value;
            // without a boundary the cell is empty, not 0.
            const Real boundary = far.nearField ? *far.nearField : Real(0);
            number(far.nearField ? FixedText(boundary, 3, boundary < Store(0.1L) ? 4 : 2) : "");
            row.push_back(Field(r.licence.checked ? r.licence.text : ""));
            row.push_back(Field(NearFieldNote(r)));
        }
        std::string line;
        // Empty cells still get their separator, which keeps later values under their headings.
        for (std::size_t k = 0; k < row.size(); ++k)
            line += (k == 0 ? "" : ";") + row[k];
        csv += line + "\n";
    }
    return csv;
}

}  // namespace peg
