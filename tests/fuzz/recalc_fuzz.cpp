// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: every recalculation of the window on fake controls, with
// arbitrary entry texts and every choice a list or radio group can report.
// After each run: it completed, or it ended in one of the four faults with its
// exact message; no entry of its own changed except that a range warning
// emptied it, and any other entry it writes (a band list writes its
// frequency) gets a number; every stored value had the carrier's form (the
// store probe); every result text is one its page or window can show; bars
// stay within the meter.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <set>
#include <utility>

#include "calc/cable/cable_library.h"
#include "core/entry.h"
#include "core/fault.h"
#include "invariants.h"
#include "pages.h"

using namespace peg;
using peg::fuzz::Require;

namespace {

// Texts a result label may hold besides numbers: the placeholder, units,
// the bounds of the ladders and the S-meter's overflow mark.
const std::set<std::string> kWords = {
    "",
    "0",
    "xxx",
    "over",
    "V",
    "mV",
    "µV",
    "nV",
    "kV",
    "W",
    "mW",
    "µW",
    "nW",
    "pW",
    "kW",
    "V/m",
    " V/m",
    "mV/m",
    "A/m",
    " A/m",
    "mA/m",
    "dBm",
    "dBµV",
    "< 0.1 nV",
    "<< 1 Picowatt",
    "> 1 Megawatt",
    "> 1 kV",
};

bool IsShowable(const std::string& text, const std::string& separator)
{
    if (kWords.contains(text))
        return true;
    // The cable table's velocity factors and capacitances, shown as written.
    for (const CableType& cable : CableTable::kCables)
        if (text == cable.velocityFactor || text == cable.capacitance)
            return true;
    // FixedText, in fixed and in scientific form, "." whatever the locale.
    static const std::regex kFixed(R"(-?\d+\.\d{1,3}|[ -]\d\.\d+E[+-]\d{4})");
    if (std::regex_match(text, kFixed))
        return true;
    // "%3.2f" and "%8.2E" with the locale's separator.
    static const std::regex kPoint(R"(\d+\.\d\d|\d\.\dE[+-]\d{3,})");
    static const std::regex kComma(R"(\d+,\d\d|\d,\dE[+-]\d{3,})");
    return std::regex_match(text, separator == "." ? kPoint : kComma);
}

// A tool window's texts: its figures with the locale's separator and up to
// four decimals, its words, and the cable table's column it took a loss from.
bool IsShowableInWindow(const std::string& text, const std::string& separator)
{
    static const std::set<std::string> kWindowWords = {
        "-",
        "kein Kabel",
        "aus der Kabeltabelle",
        "eingegeben",
        "keine Dämpfung eingegeben",
        "kein Tabellenwert, nichts eingegeben",
        "im reaktiven Nahfeld: zulässig, meist zu groß; kleine Antennen: Nahfeldverfahren",
        "außerhalb des reaktiven Nahfelds",
        "ja, ab 10 W EIRP",
        "nein, unter 10 W EIRP",
    };
    if (kWindowWords.contains(text))
        return true;
    for (const char* column : CableTable::kFrequencies) {
        std::string mhz = column;
        std::replace(mhz.begin(), mhz.end(), '.', separator.front());
        if (text == "Kabeltabelle bei " + mhz + " MHz")
            return true;
    }
    static const std::regex kPoint(R"(-?\d+\.\d{1,4}|[ -]\d\.\d+E[+-]\d{4})");
    static const std::regex kComma(R"(-?\d+,\d{1,4}|[ -]\d,\d+E[+-]\d{4})");
    return std::regex_match(text, separator == "." ? kPoint : kComma);
}

// The tool windows also write sentences of their own: where a loss comes
// from, a cable's datasheet, its range and model, why a figure is void.
bool IsWindowSentence(const std::string& text, const std::string& separator)
{
    static const std::set<std::string> kSentences = {
        "",
        "kein Kabelwert, nichts eingegeben",
        "negative Kabellänge",
        "negative Dämpfung",
        "Datenblattwert",
        "zwischen Datenblattpunkten",
        "außerhalb des Datenblattbereichs, aus dem Modell",
        "außerhalb des Datenblattbereichs, Potenzgesetz der Randpunkte",
        "weit außerhalb des Datenblattbereichs",
        "keine Frequenz über 0 MHz",
        "kein Kabel gewählt",
        "Die Kabellänge ist negativ.",
        "Die Leistung ist negativ.",
        "Ein SWR unter 1 gibt es nicht.",
        "Das SWR ist zu groß: |Γ| ist 1, die ganze Leistung kommt zurück.",
        "Widerspruch: Mit dieser Kabeldämpfung kann das SWR am Sender nicht so hoch sein; die Messung und die "
        "Kabeldaten passen nicht zusammen.",
        "am Herstellerdatenblatt geprüft",
        "nicht am Herstellerdatenblatt geprüft",
        "Potenzgesetz durch zwei Punkte",
    };
    if (kSentences.contains(text))
        return true;
    // Where the safety window's loss comes from, with a typed loss it leaves unused.
    static const std::regex kSource(
        R"((aus der Kabeltabelle|Kabeltabelle bei [0-9.,]+ MHz|(Kabeltabelle|Datenblatt)(, (inter|extra)poliert)?)( – Eingabe ungenutzt)?)");
    if (std::regex_match(text, kSource))
        return true;
    for (const LibraryCable& cable : BuiltInCables().cables)
        if (text == cable.record.source)
            return true;
    // A datasheet's range and the model fitted to it.
    const auto patterns = [](const std::string& d) {
        return std::pair<std::regex, std::regex>{
            std::regex("[0-9]+(" + d + "[0-9]+)? bis [0-9]+(" + d + "[0-9]+)? MHz, [0-9]+ Punkte"),
            std::regex("[0-9]+" + d + "[0-9]{4} \\+ [0-9]+" + d + "[0-9]{4} · √f \\+ [0-9]+" + d + "[0-9]{5} · f")};
    };
    static const auto kPoint = patterns(R"(\.)");
    static const auto kComma = patterns(",");
    const auto& [range, model] = separator == "." ? kPoint : kComma;
    return std::regex_match(text, range) || std::regex_match(text, model);
}

const char* const kArithmetic[] = {"Fließkommadivision durch Null", "Fehler bei Fließkommaoperation",
                                   "Überlauf bei Fließkommaoperation"};

// The station window's sentences: its notes, its site figures' words, the
// licence check, and why a configuration is not computed (naming the entry,
// a frequency or the antenna). Compared piece by piece, not by a pattern.
bool IsStationSentence(const std::string& text)
{
    static const std::set<std::string> kSentences = {
        "keine Konfiguration gewählt",
        "keine Klasse angegeben",
        "Grenze der Klasse überschritten",
        "alle Konfigurationen in der Grenze",
        "ja, ab 10 W EIRP am Standort",
        "nein, unter 10 W EIRP am Standort",
        "Bibliothekswerte des Kabels weichen ab",
        std::string("im reaktiven Nahfeld: der Fernfeldwert ist zulässig und bei Antennen voller Größe ") +
            "meist größer als Nahfeldberechnung, Karlsruher Studie oder Messung ergeben",
        std::string("im reaktiven Nahfeld einer elektrisch kleinen Antenne: ihr Nahfeld kann stärker sein ") +
            "als die Fernfeldformel sagt; Nahfeldverfahren oder Messung nötig",
        "außerhalb des reaktiven Nahfelds; elektrisch kleine Antenne: Nahfeld prüfen",
        "Weder ein Band noch eine Frequenz ist angegeben",
        "Betriebsart- oder Zeitfaktor liegt nicht zwischen 0 und 1, oder die Leistung ist negativ",
    };
    if (kSentences.contains(text))
        return true;
    const auto between = [&text](const std::string& head, const std::string& tail) {
        return text.size() > head.size() + tail.size() && text.starts_with(head) && text.ends_with(tail);
    };
    // A frequency in the text: digits with the point the calculator uses.
    const auto frequency = [&](const std::string& head, const std::string& tail) {
        if (!between(head, tail))
            return false;
        const std::string mhz = text.substr(head.size(), text.size() - head.size() - tail.size());
        return ConvertText(mhz, ".").has_value();
    };
    for (const char* name : {"N", "E", "A"}) {
        const std::string licence = std::string("Klasse ") + name + ": ";
        if (text == licence + "hier nicht zugelassen")
            return true;
        for (const char* measure : {" W PEP", " W ERP", " W EIRP"})
            for (const char* words : {"bis ", "über der Grenze von "})
                if (between(licence + words, measure) &&
                    std::all_of(text.begin() + std::ptrdiff_t((licence + words).size()),
                                text.end() - std::ptrdiff_t(std::string(measure).size()),
                                [](char c) { return '0' <= c && c <= '9'; }))
                    return true;
    }
    // The check in the top view: its result, why it checks nothing, and a
    // zone's line.
    static const std::set<std::string> kCheck = {"keine Grenze angegeben", "jede Zone in der Draufsicht innerhalb",
                                                 "Seitenansichten nötig", "Die Grenze hat weniger als drei Ecken.",
                                                 "nicht geprüft: keine gerechnete Zone"};
    if (kCheck.contains(text) || between("Die Grenze kreuzt sich selbst: Seite ", ".") ||
        between("Die Ecke ", " der Grenze enthält keine gültige Zahl.") ||
        between("in der Draufsicht innerhalb, ", ")") || between("kreuzt die Grenze: Seitenansichten nötig (", ")"))
        return true;
    if (between("Das Feld „", "“ enthält keine gültige Zahl") || between("Das Feld „", "“ ist negativ") ||
        between("Die Antenne „", "“ gibt es in der Station nicht"))
        return true;
    if (frequency("Für ", " MHz gibt die 26. BImSchV keinen Grenzwert") ||
        frequency("Das Kabel hat bei ", " MHz keinen Wert, und keine Dämpfung ist eingegeben"))
        return true;
    // A fault of the arithmetic, as the configuration's problem.
    return std::any_of(std::begin(kArithmetic), std::end(kArithmetic),
                       [&text](const char* fault) { return text.starts_with(fault); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto& recalculation =
        fuzz::kRecalculations[input.ConsumeIntegralInRange<std::size_t>(0, fuzz::kRecalculations.size() - 1)];
    const std::string separator = input.ConsumeBool() ? "." : ",";
    test::SeparatorScope scope(separator);

    fuzz::FakeWindow window;
    recalculation.Run(window);  // makes the page's fakes; its results are of no interest here
    window.log.clear();

    for (const auto& range : fuzz::kChoiceRanges)
        if (window.Choices().contains(range.name))
            window.Pick(range.name).index = input.ConsumeIntegralInRange(range.lowest, range.count - 1);
    std::map<std::string, std::string> before;
    for (const auto& [name, entry] : window.Entries()) {
        // Seed texts through SetText before the change events are wired.
        entry->SetText(input.ConsumeRandomLengthString(64));
        before[name] = entry->Text();
    }
    window.log.clear();

    // A range warning empties its entry, which runs the recalculation again,
    // nested; a chain of such runs must end at once.
    int depth = 0;
    for (const auto& [name, entry] : window.Entries())
        entry->onChange = [&] {
            Require(++depth <= 2, std::string(recalculation.name) + " nests without end");
            recalculation.Run(window);
            --depth;
        };

    const long storedBefore = fuzz::StoredCount();
    try {
        recalculation.Run(window);
    } catch (const CalcFault& fault) {
        if (fault.Kind() == FaultKind::Conversion) {
            // It names the text of one of the page's entries that does not convert.
            bool named = false;
            for (const auto& [name, entry] : window.Entries())
                named = named || (!ConvertText(entry->Text(), separator) &&
                                  fault.Message() == fuzz::ConversionMessage(entry->Text()));
            Require(named, "a conversion fault that names no entry's text: " + fault.Message());
        } else {
            // A tool window refuses a negative length or loss by the entry's name.
            static const std::regex kNegative("Das Feld „[^“]+“ ist negativ");
            const auto kind = static_cast<std::size_t>(fault.Kind()) - 1;
            const bool refused = !recalculation.page->IsPage() && fault.Kind() == FaultKind::InvalidOperation &&
                                 std::regex_match(fault.Message(), kNegative);
            Require(refused || (kind < std::size(kArithmetic) && fault.Message() == kArithmetic[kind]),
                    "an arithmetic fault with another message: " + fault.Message());
        }
    }
    Require(fuzz::StoredCount() >= storedBefore, "the store probe went backwards");

    // Its own entries: only emptied, and only right after a range warning.
    // Another entry it writes gets a number.
    const auto own = [&](const std::string& name) { return recalculation.recalculation->RunsOn(name); };
    for (std::size_t i = 0; i < window.log.size(); ++i) {
        const std::string& line = window.log[i];
        const std::string name = line.substr(0, line.find(' '));
        if (!window.Entries().contains(name))
            continue;
        if (!own(name)) {
            Require(ConvertText(line.substr(name.size() + 1), separator).has_value(),
                    "an entry written with no number: " + line);
            continue;
        }
        Require(line == name + " " && i > 0 && window.log[i - 1].starts_with("warning "),
                "an entry changed other than by a range warning's clearing: " + line);
    }
    for (const auto& [name, entry] : window.Entries())
        Require(!own(name) || entry->Text() == before[name] || entry->Text().empty(),
                name + " holds a text nobody gave it");

    // Results: numbers in a format of the page, words it shows, or (the
    // transmitter power on the EIRP page) an entry's text repeated.
    for (const auto& [name, caption] : window.Captions()) {
        const std::string& text = caption->Text();
        const bool repeated = std::any_of(before.begin(), before.end(), [&](const auto& e) {
            // As read: an empty entry as "0", a lone minus sign as "-0".
            return e.second == text || (e.second.empty() && text == "0") || (e.second == "-" && text == "-0");
        });
        const bool shown = recalculation.page->IsPage()
                               ? IsShowable(text, separator)
                               : IsShowable(text, separator) || IsShowableInWindow(text, separator) ||
                                     IsWindowSentence(text, separator) || IsStationSentence(text);
        Require(shown || repeated, name + " shows \"" + text + "\"");
    }
    for (const auto& [name, bar] : window.Bars())
        Require(bar->width >= 0 && bar->width <= 1000, name + " has a width off the meter");
    return 0;
}
