// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_page.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/cable/cable_library.h"
#include "calc/cable/eirp.h"
#include "calc/entry_readings.h"
#include "calc/station/station_report.h"
#include "core/entry.h"
#include "core/fault.h"
#include "core/separator.h"
#include "core/text.h"

namespace peg {

namespace {

// The declaration is due from 10 W EIRP on (§ 9 BEMFV with § 8 (2)).
constexpr Real kDeclarationWatts = 10;

Real Larger(Real a, Real b) { return a < b ? b : a; }

// A figure as the window shows it: with the locale's decimal separator.
std::string Local(std::string text)
{
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, DecimalSeparator());
    return text;
}

std::string Fixed(Real value, int digits, int decimals) { return Local(FixedText(value, digits, decimals)); }

// The names of the kinds, polarisations and classes, in their enums' order.
constexpr std::array<const char*, 7> kKindNames = {
    "Dipol", "Vertikal", "Yagi", "Schleife (Loop)", "Magnetantenne", "kurzer Vertikalstrahler", "andere"};
constexpr std::array<const char*, 4> kPolarisationNames = {"horizontal", "vertikal", "zirkular", "andere"};
constexpr std::array<const char*, 4> kLicenceNames = {"keine Angabe", "Klasse N", "Klasse E", "Klasse A"};

int BandIndex(const std::string& name)
{
    for (std::size_t i = 0; i < kAmateurBands.size(); ++i)
        if (name == kAmateurBands[i].name)
            return static_cast<int>(i);
    return -1;
}

int AntennaIndex(const Station& station, const std::string& name)
{
    for (std::size_t i = 0; i < station.antennas.size(); ++i)
        if (station.antennas[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// The first name "Antenne N" not yet taken.
std::string FreeAntennaName(const Station& station, const std::string& stem)
{
    for (int n = 1;; ++n) {
        std::string name = stem + " " + std::to_string(n);
        if (AntennaIndex(station, name) < 0)
            return name;
    }
}

bool Valid(const StationDocument& /*document*/, int index, std::size_t size)
{
    return 0 <= index && std::size_t(index) < size;
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The antenna zones and the site's figures from the configurations' results
// kept: a maximum over them, cheap beside computing a configuration.
void Summarise(const Station& station, StationResult& result)
{
    result.antennas.assign(station.antennas.size(), AntennaZone{});
    result.siteEirp = 0;
    result.licenceBreach = false;
    for (std::size_t i = 0; i < station.configurations.size() && i < result.configurations.size(); ++i) {
        const ConfigurationResult& c = result.configurations[i];
        if (!c.problem.empty())
            continue;
        const int antenna = AntennaIndex(station, station.configurations[i].antenna);
        if (antenna < 0)
            continue;
        AntennaZone& zone = result.antennas[std::size_t(antenna)];
        zone.distance = zone.distance ? Larger(*zone.distance, c.far.d) : c.far.d;
        zone.attenuated = zone.attenuated ? Larger(*zone.attenuated, c.attenuated.d) : c.attenuated.d;
        result.siteEirp = Larger(result.siteEirp, *c.far.eirp);
        result.licenceBreach = result.licenceBreach || c.licence.breach;
    }
    for (const GroupZone& group : result.groups)
        if (group.computed)
            result.siteEirp = Larger(result.siteEirp, group.eirpSum);
    result.declarationRequired = !(result.siteEirp < kDeclarationWatts);
}

// The zone of one group from the configurations' results kept, as
// ComputeStation forms it.
GroupZone GroupOf(const Station& station, const StationResult& result, const std::vector<std::size_t>& group)
{
    GroupZone zone;
    std::vector<const FarFieldFigures*> figures;
    std::vector<std::pair<Real, Real>> at;
    figures.reserve(group.size());
    at.reserve(group.size());
    for (const std::size_t i : group) {
        if (i >= result.configurations.size() || !result.configurations[i].problem.empty())
            return zone;
        const int antenna = AntennaIndex(station, station.configurations[i].antenna);
        if (antenna < 0)
            return zone;
        const StationAntenna& a = station.antennas[std::size_t(antenna)];
        const std::optional<Real> x = a.x.unread ? std::nullopt : ConvertText(a.x.text.empty() ? "0" : a.x.text, ".");
        const std::optional<Real> y = a.y.unread ? std::nullopt : ConvertText(a.y.text.empty() ? "0" : a.y.text, ".");
        if (!x || !y)
            return zone;
        try {
            const Real storedX = Store(*x);
            const Real storedY = Store(*y);
            at.emplace_back(storedX, storedY);
        } catch (const CalcFault&) {
            return zone;
        }
        figures.push_back(&result.configurations[i].far);
        zone.eirpSum = Store(zone.eirpSum + *result.configurations[i].far.eirp);
    }
    if (figures.empty())
        return zone;
    zone.computed = true;
    zone.atOnePoint = std::all_of(at.begin(), at.end(), [&at](const auto& p) { return p == at.front(); });
    zone.radius = CombinedRadius(figures);
    zone.reach.reserve(figures.size());
    for (std::size_t k = 0; k < figures.size(); ++k)
        zone.reach.push_back(zone.atOnePoint ? zone.radius : CombinedReach(figures, at, k));
    return zone;
}

ConfigurationResult ComputeOne(const Station& station, std::size_t index)
{
    const StationConfiguration& c = station.configurations[index];
    const int antenna = AntennaIndex(station, c.antenna);
    if (antenna < 0) {
        ConfigurationResult missing;
        missing.problem = "Die Antenne „" + c.antenna + "“ gibt es in der Station nicht";
        return missing;
    }
    return ComputeConfiguration(c, station.antennas[std::size_t(antenna)], station.licence);
}

// After a change of configuration `index` alone: its result, the groups it
// is in, the antenna zones and the site. The other configurations' results
// stand.
void Recompute(StationDocument& d, std::size_t index)
{
    StationResult& r = d.last;
    if (r.configurations.size() != d.station.configurations.size() ||
        r.groups.size() != d.station.simultaneous.size()) {
        r = ComputeStation(d.station);
        return;
    }
    r.configurations[index] = ComputeOne(d.station, index);
    for (std::size_t g = 0; g < d.station.simultaneous.size(); ++g) {
        const std::vector<std::size_t>& group = d.station.simultaneous[g];
        if (std::find(group.begin(), group.end(), index) != group.end())
            r.groups[g] = GroupOf(d.station, r, group);
    }
    Summarise(d.station, r);
}

// After a change of an antenna: every configuration on it.
void RecomputeAntenna(StationDocument& d, const std::string& name)
{
    bool any = false;
    for (std::size_t i = 0; i < d.station.configurations.size(); ++i)
        if (d.station.configurations[i].antenna == name) {
            Recompute(d, i);
            any = true;
        }
    if (!any)
        Summarise(d.station, d.last);
}

void Changed(const StationDocument& d)
{
    if (d.changed)
        d.changed();
}

std::string Shown(const std::optional<Real>& value, int digits, int decimals)
{
    return value ? Fixed(*value, digits, decimals) : kNoValue;
}

std::string GroupMembers(const std::vector<std::size_t>& group)
{
    std::string text;
    for (const std::size_t i : group)
        text += (text.empty() ? "" : ", ") + std::to_string(i + 1);
    return text;
}

std::string GroupZoneText(const Station& station, const GroupZone& zone, const std::vector<std::size_t>& group)
{
    if (!zone.computed)
        return "nicht berechnet";
    if (zone.atOnePoint)
        return "Radius " + Fixed(zone.radius, 3, 2) + " m an einem Punkt";
    std::string text;
    for (std::size_t k = 0; k < zone.reach.size() && k < group.size(); ++k)
        text += (k ? "; " : "") + station.configurations[group[k]].antenna + " " + Fixed(zone.reach[k], 3, 2) + " m";
    return text;
}

void WriteSite(const StationPage& page)
{
    const StationDocument& d = *page.document;
    std::string groups;
    for (std::size_t g = 0; g < d.station.simultaneous.size() && g < d.last.groups.size(); ++g)
        groups += (groups.empty() ? "" : "\n") + GroupMembers(d.station.simultaneous[g]) + ": " +
                  GroupZoneText(d.station, d.last.groups[g], d.station.simultaneous[g]);
    page.StationLabel25.SetText(groups.empty() ? "-" : groups);
    page.StationLabel26.SetText(Fixed(d.last.siteEirp, 3, 1));
    page.StationLabel27.SetText(DeclarationText(d.last.declarationRequired));
    page.StationLabel28.SetText(d.station.licence == LicenceClass::None ? "keine Klasse angegeben"
                                : d.last.licenceBreach                  ? "Grenze der Klasse überschritten"
                                                                        : "alle Konfigurationen in der Grenze");

    // The check in the top view: the whole, the selected antenna's zone,
    // each group's.
    const std::string& sep = DecimalSeparator();
    page.StationLabel29.SetText(CheckResultText(d.check));
    const bool antenna = d.check.checked && Valid(d, d.antenna, d.check.antennas.size());
    page.StationLabel30.SetText(antenna ? CheckedZoneText(d.check.antennas[std::size_t(d.antenna)], sep) : "-");
    std::string zones;
    for (std::size_t g = 0; d.check.checked && g < d.station.simultaneous.size() && g < d.check.groups.size(); ++g)
        zones += (zones.empty() ? "" : "\n") + GroupMembers(d.station.simultaneous[g]) + ": " +
                 CheckedZoneText(d.check.groups[g], sep);
    page.StationLabel31.SetText(zones.empty() ? "-" : zones);
}

void WriteConfiguration(const StationPage& page, bool unreadEntry, const std::string& gain)
{
    const StationDocument& d = *page.document;
    const bool selected = Valid(d, d.configuration, d.station.configurations.size()) &&
                          std::size_t(d.configuration) < d.last.configurations.size();
    const ConfigurationResult* r = selected ? &d.last.configurations[std::size_t(d.configuration)] : nullptr;
    const bool computed = r && r->problem.empty();
    const FarFieldFigures* far = computed ? &r->far : nullptr;

    page.StationLabel19.SetText(computed ? Local(MegahertzText(r->megahertz)) : kNoValue);
    page.StationLabel1.SetText(computed ? Fixed(r->cableDb, 3, 1) : kNoValue);
    page.StationLabel2.SetText(computed ? LossSourceText(d.station.configurations[std::size_t(d.configuration)], *r)
                                        : kNoValue);
    page.StationLabel18.SetText(computed ? Fixed(r->lossDb, 3, 1) : kNoValue);
    page.StationLabel3.SetText(Valid(d, d.antenna, d.station.antennas.size()) ? gain : kNoValue);
    page.StationLabel20.SetText(r && r->libraryDiffers ? "Bibliothekswerte des Kabels weichen ab" : "");
    if (far) {
        const EirpShown shown = EirpText(*far->eirp);
        page.StationLabel4.SetText(shown.unit);
        page.StationLabel5.SetText(Local(shown.text));
        page.StationLabel6.SetText(*far->erp != 0 ? Fixed(*far->erp, 3, 1) : "0");
    } else {
        page.StationLabel4.SetText("W");
        page.StationLabel5.SetText(kNoValue);
        page.StationLabel6.SetText(kNoValue);
    }
    page.StationLabel7.SetText(far ? Shown(far->eirpAverage, 3, 1) : kNoValue);
    page.StationLabel8.SetText(far ? Shown(far->erpAverage, 3, 1) : kNoValue);
    page.StationLabel9.SetText(far ? Fixed(far->limits.e, 3, 2) : kNoValue);
    page.StationLabel10.SetText(far ? Fixed(far->limits.h, 3, 3) : kNoValue);
    page.StationLabel11.SetText(!far ? kNoValue : far->limits.peak ? Fixed(far->limits.ePeak, 3, 2) : "-");
    page.StationLabel12.SetText(!far ? kNoValue : far->limits.peak ? Fixed(far->limits.hPeak, 3, 3) : "-");
    page.StationLabel13.SetText(far ? Fixed(far->e, 3, 2) : kNoValue);
    page.StationLabel14.SetText(far ? Fixed(far->h, 3, 2) : kNoValue);
    page.StationLabel15.SetText(far ? Fixed(far->d, 3, 2) : kNoValue);
    if (far && far->nearField) {
        const Real boundary = *far->nearField;
        // As the safety window: below 10 cm to a tenth of a millimetre.
        page.StationLabel16.SetText(Fixed(boundary, 3, boundary < Store(0.1L) ? 4 : 2));
    } else {
        page.StationLabel16.SetText(kNoValue);
    }
    page.StationLabel17.SetText(computed ? NearFieldNote(*r) : "");
    page.StationLabel21.SetText(computed ? (r->licence.checked ? r->licence.text : "keine Klasse angegeben")
                                         : kNoValue);
    std::string problem;
    if (!selected)
        problem = "keine Konfiguration gewählt";
    else if (!computed)
        problem = r->problem;
    page.StationLabel22.SetText(unreadEntry && problem.empty() ? kNoValue : problem);

    const bool antenna = Valid(d, d.antenna, d.last.antennas.size());
    const AntennaZone* zone = antenna ? &d.last.antennas[std::size_t(d.antenna)] : nullptr;
    page.StationLabel23.SetText(zone ? Shown(zone->distance, 3, 2) : kNoValue);
    page.StationLabel24.SetText(zone ? Shown(zone->attenuated, 3, 2) : kNoValue);
    WriteSite(page);
}

// One entry's text into the station, and whether it reads, for the fault box.
class StationReadings : public EntryReadings {
public:
    TypedNumber Number(const Entry& entry, const char* emptyDefault, const char* name, bool counts = true)
    {
        if (counts)
            Read(entry, emptyDefault, name);
        return NumberFromEntry(entry.Text(), DecimalSeparator());
    }
    // An entry that may be negative (the gain, a position on the site plan).
    TypedNumber Signed(const Entry& entry, const char* name)
    {
        try {
            ReadEntry(entry, "0", MinusRule::Yes);
        } catch (const CalcFault& fault) {
            Keep(fault, name);
        }
        return NumberFromEntry(entry.Text(), DecimalSeparator());
    }
};

}  // namespace

std::span<const char* const> StationBandNames()
{
    static const std::vector<const char*> kNames = [] {
        std::vector<const char*> names;
        names.reserve(kAmateurBands.size() + 1);
        names.push_back("kein Band (Frequenz)");
        for (const AmateurBand& band : kAmateurBands)
            names.push_back(band.name);
        return names;
    }();
    return kNames;
}

std::span<const char* const> StationLossNames()
{
    // As the loss window's list, the user's own cables included: each call
    // reads the catalogue again; the span holds until the next call.
    struct Store {
        std::vector<std::string> names;
        std::vector<const char*> items;
    };
    static Store store;
    std::vector<std::string> names = AllCableNames();
    if (names != store.names || store.items.empty()) {
        store.names = std::move(names);
        store.items = {"kein Kabel", "Dämpfung eingegeben"};
        store.items.reserve(store.names.size() + 2);
        for (const std::string& name : store.names)
            store.items.push_back(name.c_str());
    }
    return store.items;
}

std::span<const char* const> AntennaKindNames() { return kKindNames; }
std::span<const char* const> PolarisationNames() { return kPolarisationNames; }
std::span<const char* const> LicenceClassNames() { return kLicenceNames; }

Station NewStation()
{
    Station station;
    StationAntenna dipole;
    dipole.name = "Antenne 1";
    station.antennas.push_back(dipole);
    StationConfiguration c;
    c.antenna = dipole.name;
    c.band = "80 m";
    c.watts = {"100", false};
    station.configurations.push_back(c);
    return station;
}

void SetStation(StationDocument& document, Station station)
{
    document.station = std::move(station);
    document.last = ComputeStation(document.station);
    document.check = CheckSite(document.station, document.last);
    document.neighbour = document.station.neighbours.empty() ? -1 : 0;
    document.configuration = document.station.configurations.empty() ? -1 : 0;
    document.antenna = document.station.antennas.empty() ? -1 : 0;
    if (document.configuration == 0)
        SelectConfiguration(document, 0);
}

std::shared_ptr<StationDocument> NewStationDocument()
{
    auto document = std::make_shared<StationDocument>();
    SetStation(*document, NewStation());
    return document;
}

void SelectConfiguration(StationDocument& document, int index)
{
    if (!Valid(document, index, document.station.configurations.size()))
        return;
    document.configuration = index;
    const int antenna = AntennaIndex(document.station, document.station.configurations[std::size_t(index)].antenna);
    if (antenna >= 0)
        document.antenna = antenna;
}

void SelectAntenna(StationDocument& document, int index)
{
    if (!Valid(document, index, document.station.antennas.size()))
        return;
    document.antenna = index;
    // The configuration shown belongs to it: the first of its own, or none.
    const std::string& name = document.station.antennas[std::size_t(index)].name;
    if (Valid(document, document.configuration, document.station.configurations.size()) &&
        document.station.configurations[std::size_t(document.configuration)].antenna == name)
        return;
    document.configuration = -1;
    for (std::size_t i = 0; i < document.station.configurations.size(); ++i)
        if (document.station.configurations[i].antenna == name) {
            document.configuration = int(i);
            break;
        }
}

void SelectNeighbour(StationDocument& document, int index)
{
    if (Valid(document, index, document.station.neighbours.size()))
        document.neighbour = index;
}

std::string CornersText(const std::vector<PlanCorner>& corners, const std::string& separator)
{
    std::string text;
    for (const PlanCorner& corner : corners) {
        text += (text.empty() ? "" : " / ") + EntryFromNumber(corner.x, separator);
        // A corner typed without its y stays so.
        if (!corner.y.text.empty() || !corner.y.unread)
            text += "; " + EntryFromNumber(corner.y, separator);
    }
    return text;
}

std::vector<PlanCorner> CornersFromText(const std::string& text, const std::string& separator)
{
    std::vector<PlanCorner> corners;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view piece = Trimmed(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (piece.empty())
            continue;  // "/ /", or a "/" typed before the next corner
        const std::size_t semicolon = piece.find(';');
        PlanCorner corner;
        corner.x = NumberFromEntry(Trimmed(piece.substr(0, semicolon)), separator);
        // Without ";" the corner has no y: it does not read, rather than
        // standing on the axis.
        corner.y = semicolon == std::string_view::npos
                       ? TypedNumber{"", true}
                       : NumberFromEntry(Trimmed(piece.substr(semicolon + 1)), separator);
        corners.push_back(std::move(corner));
    }
    return corners;
}

StationChoices LoadedChoices(const StationDocument& d)
{
    StationChoices choices;
    choices.licence = static_cast<int>(d.station.licence);
    if (Valid(d, d.antenna, d.station.antennas.size())) {
        const StationAntenna& a = d.station.antennas[std::size_t(d.antenna)];
        choices.kind = static_cast<int>(a.kind);
        choices.polarisation = static_cast<int>(a.polarisation);
        choices.gainUnit = a.gainUnit == GainUnit::Dbi ? 1 : 0;
    }
    if (Valid(d, d.configuration, d.station.configurations.size())) {
        const StationConfiguration& c = d.station.configurations[std::size_t(d.configuration)];
        choices.band = c.band.empty() ? 0 : BandIndex(c.band) + 1;
        choices.mode = static_cast<int>(c.mode);
        if (c.lossFrom == LossFrom::None)
            choices.loss = 0;
        else if (c.lossFrom == LossFrom::Typed)
            choices.loss = 1;
        else {
            const std::span<const char* const> names = StationLossNames();
            choices.loss = -1;
            for (std::size_t i = kStationFirstCable; i < names.size(); ++i)
                if (c.cable == names[i])
                    choices.loss = int(i);
        }
    }
    return choices;
}

void StationLoad(const StationPage& page)
{
    const StationDocument& d = *page.document;
    const std::string& sep = DecimalSeparator();
    page.StationEdit15.SetText(d.station.callSign);
    page.StationEdit16.SetText(d.station.operatorName);
    page.StationEdit17.SetText(d.station.address);
    page.StationEdit18.SetText(d.station.locator);
    page.StationEdit19.SetText(d.station.date);
    page.StationEdit20.SetText(EntryFromNumber(d.station.north, sep));
    page.StationEdit21.SetText(CornersText(d.station.controllableArea, sep));
    const bool neighbour = Valid(d, d.neighbour, d.station.neighbours.size());
    page.StationEdit22.SetText(neighbour ? d.station.neighbours[std::size_t(d.neighbour)].use : std::string());
    page.StationEdit23.SetText(neighbour ? CornersText(d.station.neighbours[std::size_t(d.neighbour)].outline, sep)
                                         : std::string());
    const bool antenna = Valid(d, d.antenna, d.station.antennas.size());
    const StationAntenna none;
    const StationAntenna& a = antenna ? d.station.antennas[std::size_t(d.antenna)] : none;
    page.StationEdit10.SetText(a.name);
    page.StationEdit6.SetText(EntryFromNumber(a.gain, sep));
    page.StationEdit11.SetText(EntryFromNumber(a.height, sep));
    page.StationEdit12.SetText(EntryFromNumber(a.direction, sep));
    page.StationEdit13.SetText(EntryFromNumber(a.x, sep));
    page.StationEdit14.SetText(EntryFromNumber(a.y, sep));
    const bool configuration = Valid(d, d.configuration, d.station.configurations.size());
    const StationConfiguration empty;
    const StationConfiguration& c = configuration ? d.station.configurations[std::size_t(d.configuration)] : empty;
    page.StationEdit1.SetText(EntryFromNumber(c.mhz, sep));
    page.StationEdit2.SetText(EntryFromNumber(c.watts, sep));
    page.StationEdit3.SetText(EntryFromNumber(c.length, sep));
    page.StationEdit4.SetText(EntryFromNumber(c.loss, sep));
    page.StationEdit5.SetText(EntryFromNumber(c.furtherLoss, sep));
    page.StationEdit7.SetText(EntryFromNumber(c.ownFactor, sep));
    page.StationEdit8.SetText(EntryFromNumber(c.timeFactor, sep));
    page.StationEdit9.SetText(EntryFromNumber(c.angleAttenuation, sep));
}

void StationEdit1Change(const StationPage& page)
{
    StationDocument& d = *page.document;
    StationReadings readings;
    std::string renamedFrom;

    // The station's own fields (compared alone: a copy of the whole station
    // would cost more than the keystroke's arithmetic); the licence class's
    // limit is part of every configuration's result.
    const LicenceClass licenceBefore = d.station.licence;
    bool changed = false;
    const auto text = [&changed](std::string& field, const Entry& entry) {
        std::string typed = entry.Text();
        if (typed != field) {
            field = std::move(typed);
            changed = true;
        }
    };
    text(d.station.callSign, page.StationEdit15);
    text(d.station.operatorName, page.StationEdit16);
    text(d.station.address, page.StationEdit17);
    text(d.station.locator, page.StationEdit18);
    text(d.station.date, page.StationEdit19);
    const int licence = page.StationComboBox5.ItemIndex();
    if (0 <= licence && std::size_t(licence) < kLicenceNames.size())
        d.station.licence = static_cast<LicenceClass>(licence);
    if (d.station.licence != licenceBefore) {
        d.last = ComputeStation(d.station);
        changed = true;
    }
    // The site plan: drawn and checked, never part of a configuration's figures.
    const std::string& sep = DecimalSeparator();
    const TypedNumber north = readings.Signed(page.StationEdit20, "Nordrichtung");
    if (!(north == d.station.north)) {
        d.station.north = north;
        changed = true;
    }
    if (std::vector<PlanCorner> area = CornersFromText(page.StationEdit21.Text(), sep);
        area != d.station.controllableArea) {
        d.station.controllableArea = std::move(area);
        changed = true;
    }
    if (Valid(d, d.neighbour, d.station.neighbours.size())) {
        NeighbourPlot& plot = d.station.neighbours[std::size_t(d.neighbour)];
        text(plot.use, page.StationEdit22);
        if (std::vector<PlanCorner> outline = CornersFromText(page.StationEdit23.Text(), sep);
            outline != plot.outline) {
            plot.outline = std::move(outline);
            changed = true;
        }
    }
    bool antennaChanged = false;

    if (Valid(d, d.antenna, d.station.antennas.size())) {
        StationAntenna& a = d.station.antennas[std::size_t(d.antenna)];
        const StationAntenna was = a;
        // A name must be unique and not empty: another is not taken over.
        const std::string name = page.StationEdit10.Text();
        if (!name.empty() && AntennaIndex(d.station, name) < 0) {
            renamedFrom = a.name;
            a.name = name;
            for (StationConfiguration& c : d.station.configurations)
                if (c.antenna == renamedFrom)
                    c.antenna = name;
        }
        const int kind = page.StationComboBox3.ItemIndex();
        if (0 <= kind && std::size_t(kind) < kKindNames.size())
            a.kind = static_cast<AntennaKind>(kind);
        const int polarisation = page.StationComboBox4.ItemIndex();
        if (0 <= polarisation && std::size_t(polarisation) < kPolarisationNames.size())
            a.polarisation = static_cast<Polarisation>(polarisation);
        a.gain = readings.Signed(page.StationEdit6, "Antennengewinn");
        a.gainUnit = page.StationRadioGroup1.ItemIndex() == 1 ? GainUnit::Dbi : GainUnit::Dbd;
        a.height = readings.Number(page.StationEdit11, "0", "Höhe");
        a.direction = readings.Number(page.StationEdit12, "0", "Hauptrichtung");
        a.x = readings.Signed(page.StationEdit13, "x");
        a.y = readings.Signed(page.StationEdit14, "y");
        antennaChanged = !(was == a);
        changed = changed || antennaChanged;
    }

    if (Valid(d, d.configuration, d.station.configurations.size())) {
        StationConfiguration& c = d.station.configurations[std::size_t(d.configuration)];
        const StationConfiguration was = c;
        const int band = page.StationComboBox1.ItemIndex();
        // Nothing chosen (a band the list lacks) leaves the band as it is.
        if (band == 0)
            c.band.clear();
        else if (0 < band && std::size_t(band) <= kAmateurBands.size())
            c.band = kAmateurBands[std::size_t(band) - 1].name;
        c.mhz = readings.Number(page.StationEdit1, "0", "Frequenz", !page.StationEdit1.Text().empty());
        c.watts = readings.Number(page.StationEdit2, "0", "Senderleistung");
        const int loss = page.StationComboBox2.ItemIndex();
        const std::span<const char* const> names = StationLossNames();
        if (loss < 0) {
            // Nothing chosen: a cable missing from this machine's library
            // stays as the file has it, with its own datasheet points.
        } else if (loss == 0) {
            c.lossFrom = LossFrom::None;
        } else if (loss == 1) {
            c.lossFrom = LossFrom::Typed;
        } else if (std::size_t(loss) < names.size() && c.cable != names[std::size_t(loss)]) {
            // Another cable: its datasheet points are kept with the configuration.
            c.lossFrom = LossFrom::Cable;
            c.cable = names[std::size_t(loss)];
            const LibraryCable* cable = FindCable(c.cable);
            c.points = cable ? cable->record.points : std::vector<DatasheetPoint>{};
        } else if (std::size_t(loss) < names.size()) {
            c.lossFrom = LossFrom::Cable;
        }
        if (c.lossFrom != LossFrom::Cable) {
            c.cable.clear();
            c.points.clear();
        }
        c.length = readings.Number(page.StationEdit3, "0", "Kabellänge", c.lossFrom == LossFrom::Cable);
        c.loss = readings.Number(page.StationEdit4, "0", "Kabeldämpfung", c.lossFrom != LossFrom::None);
        c.furtherLoss = readings.Number(page.StationEdit5, "0", "weitere Verluste");
        const int mode = page.StationRadioGroup2.ItemIndex();
        c.mode = mode == 1 ? ModeFactor::CwSsb : mode == 2 ? ModeFactor::Own : ModeFactor::Din;
        c.ownFactor = readings.Number(page.StationEdit7, "1", "Betriebsartfaktor", c.mode == ModeFactor::Own);
        c.timeFactor = readings.Number(page.StationEdit8, "1", "Zeitfaktor");
        c.angleAttenuation = readings.Number(page.StationEdit9, "0", "Winkeldämpfung");
        changed = changed || !(was == c);
    }

    if (!renamedFrom.empty() || !Valid(d, d.configuration, d.station.configurations.size())) {
        if (Valid(d, d.antenna, d.station.antennas.size()))
            RecomputeAntenna(d, d.station.antennas[std::size_t(d.antenna)].name);
    } else {
        // The configuration, and every other one on its antenna where the antenna changed.
        const std::string& name = d.station.configurations[std::size_t(d.configuration)].antenna;
        Recompute(d, std::size_t(d.configuration));
        for (std::size_t i = 0; i < d.station.configurations.size(); ++i)
            if (int(i) != d.configuration && d.station.configurations[i].antenna == name && antennaChanged &&
                d.last.configurations.size() == d.station.configurations.size())
                Recompute(d, i);
    }
    d.check = CheckSite(d.station, d.last);
    // The gain in dBi as the safety window reads and shows it.
    std::string gain = kNoValue;
    try {
        gain = Local(ReadGain(page.StationEdit6, page.StationRadioGroup1).shown);
    } catch (const CalcFault&) {
        gain = kNoValue;
    }
    WriteConfiguration(page, readings.Unread() != nullptr, gain);
    if (changed)
        Changed(d);
    readings.RaiseFirst();
}

void AddAntenna(StationDocument& d)
{
    if (!MayAddAntenna(d))
        return;
    StationAntenna antenna;
    antenna.name = FreeAntennaName(d.station, "Antenne");
    d.station.antennas.push_back(antenna);
    d.last = ComputeStation(d.station);
    d.antenna = int(d.station.antennas.size()) - 1;
    d.configuration = -1;
    Changed(d);
}

void CopyAntenna(StationDocument& d)
{
    if (!Valid(d, d.antenna, d.station.antennas.size()) || !MayAddAntenna(d))
        return;
    StationAntenna antenna = d.station.antennas[std::size_t(d.antenna)];
    antenna.name = FreeAntennaName(d.station, antenna.name + " Kopie");
    // Its configurations come along, on the copy.
    const std::string original = d.station.antennas[std::size_t(d.antenna)].name;
    std::vector<StationConfiguration> copies;
    for (const StationConfiguration& c : d.station.configurations)
        if (c.antenna == original) {
            copies.push_back(c);
            copies.back().antenna = antenna.name;
        }
    if (d.station.configurations.size() + copies.size() > kConfigurationsLimit)
        return;
    d.station.antennas.push_back(antenna);
    const auto first = d.station.configurations.size();
    d.station.configurations.insert(d.station.configurations.end(), copies.begin(), copies.end());
    d.last = ComputeStation(d.station);
    d.antenna = int(d.station.antennas.size()) - 1;
    d.configuration = copies.empty() ? -1 : int(first);
    Changed(d);
}

namespace {

// Removes configuration `index` from the station and from its groups; a
// group left with fewer than two goes.
void EraseConfiguration(Station& station, std::size_t index)
{
    station.configurations.erase(station.configurations.begin() + std::ptrdiff_t(index));
    std::vector<std::vector<std::size_t>> groups;
    for (const std::vector<std::size_t>& group : station.simultaneous) {
        std::vector<std::size_t> kept;
        kept.reserve(group.size());
        for (const std::size_t i : group)
            if (i != index)
                kept.push_back(i > index ? i - 1 : i);
        if (kept.size() >= 2)
            groups.push_back(std::move(kept));
    }
    station.simultaneous = std::move(groups);
}

}  // namespace

void RemoveAntenna(StationDocument& d)
{
    if (!Valid(d, d.antenna, d.station.antennas.size()))
        return;
    const std::string name = d.station.antennas[std::size_t(d.antenna)].name;
    for (std::size_t i = d.station.configurations.size(); i-- > 0;)
        if (d.station.configurations[i].antenna == name)
            EraseConfiguration(d.station, i);
    d.station.antennas.erase(d.station.antennas.begin() + d.antenna);
    d.last = ComputeStation(d.station);
    const int left = std::min(d.antenna, int(d.station.antennas.size()) - 1);
    d.configuration = -1;
    d.antenna = -1;
    SelectAntenna(d, left);
    Changed(d);
}

namespace {

// A configuration at the end of the list, computed and selected.
void AppendConfiguration(StationDocument& d, const StationConfiguration& c)
{
    if (!MayAddConfiguration(d))
        return;
    d.station.configurations.push_back(c);
    d.last.configurations.push_back(ComputeOne(d.station, d.station.configurations.size() - 1));
    Summarise(d.station, d.last);
    d.configuration = int(d.station.configurations.size()) - 1;
    Changed(d);
}

}  // namespace

void AddConfiguration(StationDocument& d)
{
    if (!Valid(d, d.antenna, d.station.antennas.size()))
        return;
    StationConfiguration c;
    c.antenna = d.station.antennas[std::size_t(d.antenna)].name;
    c.band = "80 m";
    AppendConfiguration(d, c);
}

void CopyConfiguration(StationDocument& d)
{
    if (!Valid(d, d.configuration, d.station.configurations.size()))
        return;
    const StationConfiguration copy = d.station.configurations[std::size_t(d.configuration)];
    AppendConfiguration(d, copy);
}

void RemoveConfiguration(StationDocument& d)
{
    if (!Valid(d, d.configuration, d.station.configurations.size()))
        return;
    EraseConfiguration(d.station, std::size_t(d.configuration));
    d.last = ComputeStation(d.station);
    const int left = std::min(d.configuration, int(d.station.configurations.size()) - 1);
    d.configuration = -1;
    if (left >= 0)
        SelectConfiguration(d, left);
    Changed(d);
}

void AddNeighbour(StationDocument& d)
{
    if (!MayAddNeighbour(d))
        return;
    d.station.neighbours.push_back({"Nachbargrundstück", {}});
    d.neighbour = int(d.station.neighbours.size()) - 1;
    Changed(d);
}

void RemoveNeighbour(StationDocument& d)
{
    if (!Valid(d, d.neighbour, d.station.neighbours.size()))
        return;
    d.station.neighbours.erase(d.station.neighbours.begin() + d.neighbour);
    d.neighbour = std::min(d.neighbour, int(d.station.neighbours.size()) - 1);
    Changed(d);
}

bool MayAddAntenna(const StationDocument& d) { return d.station.antennas.size() < kAntennasLimit; }
bool MayAddConfiguration(const StationDocument& d) { return d.station.configurations.size() < kConfigurationsLimit; }
bool MayAddGroup(const StationDocument& d) { return d.station.simultaneous.size() < kGroupsLimit; }
bool MayAddNeighbour(const StationDocument& d) { return d.station.neighbours.size() < kNeighboursLimit; }

void MoveConfiguration(StationDocument& d, int antenna)
{
    if (!Valid(d, d.configuration, d.station.configurations.size()) || !Valid(d, antenna, d.station.antennas.size()))
        return;
    std::string& name = d.station.configurations[std::size_t(d.configuration)].antenna;
    if (name == d.station.antennas[std::size_t(antenna)].name)
        return;
    name = d.station.antennas[std::size_t(antenna)].name;
    d.antenna = antenna;
    Recompute(d, std::size_t(d.configuration));
    Changed(d);
}

bool AddGroup(StationDocument& d, std::vector<std::size_t> configurations)
{
    std::sort(configurations.begin(), configurations.end());
    configurations.erase(std::unique(configurations.begin(), configurations.end()), configurations.end());
    if (configurations.size() < 2 || configurations.back() >= d.station.configurations.size())
        return false;
    if (std::find(d.station.simultaneous.begin(), d.station.simultaneous.end(), configurations) !=
            d.station.simultaneous.end() ||
        !MayAddGroup(d))
        return false;
    d.station.simultaneous.push_back(configurations);
    if (d.last.groups.size() + 1 == d.station.simultaneous.size() &&
        d.last.configurations.size() == d.station.configurations.size()) {
        d.last.groups.push_back(GroupOf(d.station, d.last, configurations));
        Summarise(d.station, d.last);
    } else {
        d.last = ComputeStation(d.station);
    }
    Changed(d);
    return true;
}

void RemoveGroup(StationDocument& d, std::size_t group)
{
    if (group >= d.station.simultaneous.size())
        return;
    d.station.simultaneous.erase(d.station.simultaneous.begin() + std::ptrdiff_t(group));
    if (group < d.last.groups.size())
        d.last.groups.erase(d.last.groups.begin() + std::ptrdiff_t(group));
    Summarise(d.station, d.last);
    Changed(d);
}

std::vector<std::string> AntennaRow(const StationDocument& d, std::size_t index)
{
    const StationAntenna& a = d.station.antennas.at(index);
    const std::string& sep = DecimalSeparator();
    const auto number = [&sep](const TypedNumber& n) { return n.text.empty() ? "0" : EntryFromNumber(n, sep); };
    std::string zone = "-";
    if (index < d.last.antennas.size() && d.last.antennas[index].distance)
        zone = Fixed(*d.last.antennas[index].distance, 3, 2) + " m";
    return {a.name,
            kKindNames.at(static_cast<std::size_t>(a.kind)),
            number(a.gain) + (a.gainUnit == GainUnit::Dbi ? " dBi" : " dBd"),
            number(a.height) + " m",
            number(a.x) + "; " + number(a.y),
            zone};
}

std::vector<std::string> ConfigurationRow(const StationDocument& d, std::size_t index)
{
    const StationConfiguration& c = d.station.configurations.at(index);
    const std::string& sep = DecimalSeparator();
    std::string where = c.band;
    if (!c.mhz.text.empty() || c.mhz.unread)
        where += (where.empty() ? "" : ", ") + EntryFromNumber(c.mhz, sep) + " MHz";
    const std::string power = (c.watts.text.empty() ? "0" : EntryFromNumber(c.watts, sep)) + " W";
    std::vector<std::string> row = {c.antenna, where, power};
    const ConfigurationResult* r = index < d.last.configurations.size() ? &d.last.configurations[index] : nullptr;
    if (!r || !r->problem.empty()) {
        row.insert(row.end(), {kNoValue, kNoValue, kNoValue, "?"});
        return row;
    }
    const EirpShown eirp = EirpText(*r->far.eirp);
    row.push_back(Fixed(r->lossDb, 3, 1) + " dB");
    row.push_back(Local(eirp.text) + " " + eirp.unit);
    row.push_back(Fixed(r->far.d, 3, 2) + " m");
    row.emplace_back(!r->licence.checked ? "–" : r->licence.breach ? "✗" : "✓");
    return row;
}

std::vector<std::string> GroupRow(const StationDocument& d, std::size_t index)
{
    const std::vector<std::size_t>& group = d.station.simultaneous.at(index);
    return {GroupMembers(group), index < d.last.groups.size() ? GroupZoneText(d.station, d.last.groups[index], group)
                                                              : std::string("nicht berechnet")};
}

std::vector<std::string> NeighbourRow(const StationDocument& d, std::size_t index)
{
    const NeighbourPlot& plot = d.station.neighbours.at(index);
    return {plot.use, CornersText(plot.outline, DecimalSeparator())};
}

}  // namespace peg
