// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_command.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "calc/station/site_check.h"
#include "calc/station/station.h"
#include "calc/station/station_report.h"
#include "core/file_bytes.h"
#include "core/station_file.h"
#include "core/text.h"
#include "io.h"

namespace peg::cli {

namespace {

std::string Quoted(const std::string& text) { return "„" + text + "“"; }

constexpr const char* kClassNames[] = {"", "N", "E", "A"};

// The station's own lines: who, where, when, which class.
std::vector<std::pair<std::string, std::string>> Heading(const Station& station)
{
    std::vector<std::pair<std::string, std::string>> heading = {
        {"Rufzeichen", station.callSign}, {"Name", station.operatorName},
        {"Anschrift", station.address},   {"Locator", station.locator},
        {"Datum", station.date},          {"Lizenzklasse", kClassNames[static_cast<int>(station.licence)]},
    };
    std::erase_if(heading, [](const auto& line) { return line.second.empty(); });
    return heading;
}

std::string Text(const StationFigure& figure, bool comma) { return comma ? WithComma(figure.text) : figure.text; }

// The station's texts are the file's: each line is made safe for a terminal.
std::string Lines(const Station& station, const StationReport& report, bool comma)
{
    std::string out;
    const auto line = [&out](const std::string& text) { out += Printable(text) + "\n"; };
    for (const auto& [caption, text] : Heading(station))
        line(caption + ": " += text);
    const auto section = [&out, &line, comma](const StationSection& s) {
        out += "\n";
        line(s.title);
        if (!s.problem.empty())
            line("nicht gerechnet: " + s.problem);
        for (const StationFigure& figure : s.figures)
            line(figure.caption + ": " + Text(figure, comma) + (figure.unit.empty() ? "" : " " + figure.unit));
    };
    for (const StationSection& s : report.configurations)
        section(s);
    for (const StationSection& s : report.antennas)
        section(s);
    for (const StationSection& s : report.groups)
        section(s);
    section(report.site);
    return out;
}

// A distance or a coordinate on the plan, to the centimetre.
std::string PlanMetres(Real value, bool comma) { return PlanMetresText(value, comma ? "," : "."); }

constexpr const char* kPlacementKeys[] = {"inside", "touches", "crosses", "antenna_outside"};

std::string PlacementText(const ZoneCheck& zone, bool comma) { return CheckedZoneText(zone, comma ? "," : "."); }

std::string CheckLines(const Station& station, const SiteCheck& check, bool comma)
{
    std::string out;
    const auto line = [&out](const std::string& text) { out += Printable(text) + "\n"; };
    line("Prüfung in der Draufsicht");
    if (!check.checked) {
        line("nicht geprüft: " + (check.problem.empty() ? std::string("keine Grenze angegeben") : check.problem));
        return out;
    }
    for (std::size_t i = 0; i < check.antennas.size(); ++i)
        line("Antenne " + station.antennas[i].name + ": " + PlacementText(check.antennas[i], comma));
    for (std::size_t g = 0; g < check.groups.size(); ++g)
        line("Gleichzeitig " + std::to_string(g + 1) + ": " + PlacementText(check.groups[g], comma));
    line("Ergebnis: " + CheckResultText(check));
    return out;
}

std::string ZoneJson(const ZoneCheck& zone, bool comma)
{
    std::string json = "\"checked\":" + std::string(zone.checked ? "true" : "false");
    if (!zone.checked)
        return json;
    const ZonePlacement& p = zone.placement;
    const auto number = [comma](Real value) { return JsonNumber(PlanMetres(value, comma)); };
    return json + ",\"verdict\":" + JsonString(zone.verdict) +
           ",\"placement\":" + JsonString(kPlacementKeys[static_cast<int>(p.placement)]) +
           ",\"text\":" + JsonString(PlacementText(zone, comma)) + ",\"margin\":" + number(p.margin) +
           ",\"edge\":" + std::to_string(p.edge + 1) + ",\"x\":" + number(p.at.x) + ",\"y\":" + number(p.at.y);
}

std::string CheckJson(const Request& request, const Station& station, const SiteCheck& check,
                      const std::optional<InputLine>& line, int status)
{
    std::string json = "{";
    if (line)
        json += "\"line\":" + std::to_string(line->number) + ",\"input\":" + JsonString(line->text) + ",";
    json += "\"page\":" + JsonString(request.page->names.front()) + ",\"file\":" + JsonString(*request.file) +
            R"(,"check":{"checked":)" + (check.checked ? "true" : "false") +
            ",\"problem\":" + (check.problem.empty() ? std::string("null") : JsonString(check.problem)) +
            ",\"all_inside\":" + (check.allInside ? "true" : "false") + ",\"antennas\":[";
    for (std::size_t i = 0; i < check.antennas.size(); ++i)
        json += (i > 0 ? ",{" : "{") + std::string("\"name\":") + JsonString(station.antennas[i].name) + "," +
                ZoneJson(check.antennas[i], request.comma) + "}";
    json += "],\"groups\":[";
    for (std::size_t g = 0; g < check.groups.size(); ++g) {
        std::string members;
        for (const std::size_t c : station.simultaneous[g])
            members += (members.empty() ? "" : ",") + std::to_string(c + 1);
        json += (g > 0 ? ",{" : "{") + std::string("\"configurations\":[") + members + "]," +
                ZoneJson(check.groups[g], request.comma) + "}";
    }
    return json + "]},\"status\":" + std::to_string(status) + "}\n";
}

std::string FiguresJson(const std::vector<StationFigure>& figures, bool comma)
{
    std::string json = "[";
    for (const StationFigure& figure : figures) {
        const std::string text = Text(figure, comma);
        json += (json.size() > 1 ? ",{" : "{") + std::string("\"key\":") + JsonString(figure.key) +
                ",\"caption\":" + JsonString(figure.caption) + ",\"text\":" + JsonString(text) +
                ",\"value\":" + JsonNumber(text) + ",\"unit\":" + JsonString(figure.unit) + "}";
    }
    return json + "]";
}

std::string SectionJson(const StationSection& s, bool comma, const std::string& more = "")
{
    return "{\"title\":" + JsonString(s.title) + more +
           ",\"problem\":" + (s.problem.empty() ? std::string("null") : JsonString(s.problem)) +
           ",\"results\":" + FiguresJson(s.figures, comma) + "}";
}

std::string Json(const Request& request, const Station& station, const StationReport& report,
                 const std::optional<InputLine>& line, int status)
{
    std::string json = "{";
    if (line)
        json += "\"line\":" + std::to_string(line->number) + ",\"input\":" + JsonString(line->text) + ",";
    json += "\"page\":" + JsonString(request.page->names.front()) + ",\"file\":" + JsonString(*request.file) +
            ",\"station\":{";
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"call_sign", station.callSign}, {"operator", station.operatorName},
        {"address", station.address},    {"locator", station.locator},
        {"date", station.date},          {"licence_class", kClassNames[static_cast<int>(station.licence)]}};
    for (std::size_t i = 0; i < fields.size(); ++i)
        json += (i > 0 ? "," : "") + JsonString(fields[i].first) + ":" + JsonString(fields[i].second);
    json += "},\"configurations\":[";
    for (std::size_t i = 0; i < report.configurations.size(); ++i) {
        const StationConfiguration& c = station.configurations[i];
        json += (i > 0 ? "," : "") +
                SectionJson(report.configurations[i], request.comma,
                            ",\"antenna\":" + JsonString(c.antenna) + ",\"band\":" + JsonString(c.band));
    }
    json += "],\"antennas\":[";
    for (std::size_t i = 0; i < report.antennas.size(); ++i)
        json += (i > 0 ? "," : "") +
                SectionJson(report.antennas[i], request.comma, ",\"name\":" + JsonString(station.antennas[i].name));
    json += "],\"groups\":[";
    for (std::size_t i = 0; i < report.groups.size(); ++i) {
        std::string members = ",\"configurations\":[";
        for (std::size_t k = 0; k < station.simultaneous[i].size(); ++k)
            members += (k > 0 ? "," : "") + std::to_string(station.simultaneous[i][k] + 1);
        json += (i > 0 ? "," : "") + SectionJson(report.groups[i], request.comma, members + "]");
    }
    json += "],\"site\":" + SectionJson(report.site, request.comma) + ",\"status\":" + std::to_string(status) + "}\n";
    return json;
}

}  // namespace

namespace {

StationRun Refused(const Request& request, const std::optional<InputLine>& line, std::string message, int status)
{
    StationRun run;
    if (request.json) {
        run.out = "{";
        if (line)
            run.out += "\"line\":" + std::to_string(line->number) + ",\"input\":" + JsonString(line->text) + ",";
        run.out += "\"page\":" + JsonString(request.page->names.front()) + ",\"file\":" + JsonString(*request.file) +
                   ",\"error\":" + JsonString(message) + ",\"status\":" + std::to_string(status) + "}\n";
    }
    run.messages.push_back(std::move(message));
    run.status = status;
    return run;
}

}  // namespace

StationRun RunStation(const Request& request, const std::optional<InputLine>& line)
{
    StationRun run;
    const std::string& path = *request.file;
    // Only a file: a device or a pipe would be read without end, or block.
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return Refused(request, line, Quoted(path) + " ist keine gewöhnliche Datei", kNoInput);
    const FileBytes file = ReadFileBytes(path, kStationFileLimit);
    if (file.tooLarge)
        return Refused(request, line,
                       Quoted(path) + " ist größer als " + std::to_string(kStationFileLimit) +
                           " Bytes und keine Stationsdatei",
                       kDataError);
    if (!file.bytes)
        return Refused(request, line, Quoted(path) + " lässt sich nicht lesen: " + std::strerror(file.error), kNoInput);
    const StationFileRead read = ReadStationFile(*file.bytes);
    if (read.error)
        return Refused(request, line, Quoted(path) + " ist keine lesbare Stationsdatei: " + *read.error, kDataError);
    const Station& station = read.station;
    const StationResult result = ComputeStation(station);
    const StationReport report = ReportStation(station, result);

    // A configuration that cannot be computed weighs more than a breach of
    // the licence class: its figures are missing altogether.
    for (const StationSection& s : report.configurations)
        if (!s.problem.empty()) {
            run.messages.push_back(s.title + ": " + s.problem);
            run.status = kFaulted;
        }
    if (request.check) {
        const SiteCheck check = CheckSite(station, result);
        if (run.status == kCalculated && !check.checked) {
            run.messages.push_back(check.problem.empty() ? "Die Station hat keine Grenze des kontrollierbaren Bereichs"
                                                         : check.problem);
            run.status = kFaulted;
        } else if (run.status == kCalculated && !check.allInside) {
            run.messages.emplace_back("Eine Schutzzone kreuzt in der Draufsicht die Grenze: Seitenansichten nötig");
            run.status = kSideViews;
        }
        run.out = request.json ? CheckJson(request, station, check, line, run.status)
                               : CheckLines(station, check, request.comma);
        return run;
    }
    if (run.status == kCalculated && result.licenceBreach) {
        for (std::size_t i = 0; i < result.configurations.size(); ++i)
            if (result.configurations[i].licence.breach)
                run.messages.push_back(report.configurations[i].title + ": " + result.configurations[i].licence.text);
        run.status = kLicenceBreach;
    }
    if (request.csv) {
        const std::string csv = StationCsv(station, result, request.comma ? ',' : '.');
        for (std::size_t start = 0, end; (end = csv.find('\n', start)) != std::string::npos; start = end + 1)
            run.out += Printable(csv.substr(start, end - start)) + "\n";
    } else if (request.json)
        run.out = Json(request, station, report, line, run.status);
    else
        run.out = Lines(station, report, request.comma);
    return run;
}

}  // namespace peg::cli
