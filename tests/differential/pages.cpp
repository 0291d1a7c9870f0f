// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the window on fake controls, from the page tables, with the
// entry values at each page's thresholds and ladder steps.
#include <map>

#include "calc/registry.h"
#include "core/fault.h"
#include "fuzz/pages.h"
#include "rig.h"

namespace peg::differential {

namespace {

// Values of every page: nothing, a lone minus, and the carrier's limits.
std::vector<std::string> With(std::vector<std::string> pivots)
{
    // The last three straddle the limits IsCarrierValue checks: 1.7014118E38 is just under 2^127,
    // 2.9387359E-39 just over 2^-128, and 1E-45 well below it. They are added after the page's own
    // values, and duplicates are not removed.
    for (const char* text : {"", "-", "0", "1", "1,7014118E38", "2,9387359E-39", "1E-45"})
        pivots.emplace_back(text);
    return pivots;
}

// The values worth typing into each entry of the window.
std::map<std::string, std::vector<std::string>> EntryPivots()
{
    std::map<std::string, std::vector<std::string>> pivots;

    // Voltage: U at which U²/(R·k) meets a power ladder step (1 kW ... 1 nW) for R = 50.
    pivots["Edit18"] =
        With({"223,60679774997896964", "7,0710678118654752440", "0,22360679774997896964", "0,0070710678118654752",
              "0,00022360679774997897", "632,45553203367586640", "0,63245553203367586640", "31,622776601683793320",
              "1000", "0,001", "1E-6", "-1", "1,4142135623730950488"});
    pivots["Edit19"] = With({"50", "1000", "75", "600", "8", "1E-30", "1E30"});

    // Two-port.
    pivots["Edit20"] = pivots["Edit21"] = With({"100", "0,001", "1E-6", "-1", "1,0000000000000000001",
                                                "0,99999999999999999999", "1E38", "1E-38", "10", "0,1"});

    // dB ratio: the range ends and where the ratios leave the fixed form (0.01, 100000).
    pivots["Edit22"] =
        With({"120", "-120", "120,0000000001", "-120,0000000001", "-20", "-40", "50", "100", "-19,999999999",
              "-20,000000001", "49,999999999", "100,00000001", "3", "6,0205999132796239", "1E-20"});

    // dBm: the limits, the power decades, and the dBm where U across 50 ohm is a decade.
    pivots["Edit23"] =
        With({"90", "90,00000001", "89,999999999", "-130", "-130,0000001", "-129,9999999", "60", "30", "-30", "-60",
              "-90", "73,010299956639812", "13,010299956639812", "-46,989700043360188", "-0,0000000000000000001"});

    // dBµV: limits, the voltage decades, and the meter's ends and half-dB steps (HF and VHF).
    pivots["Edit24"] =
        With({"180",  "180,0000001", "-80", "-80,000001", "120", "60", "-20", "-20,5", "-19,5", "34",
              "34,5", "33,5",        "94",  "94,5",       "-40", "14", "74",  "-14",   "-13,5", "0,4999999999"});

    // Cable loss.
    pivots["Edit1"] = With({"30", "20", "-10", "100", "1E36", "1E37", "-1E37", "0,5"});

    // EIRP: around 1 kW EIRP, and gains and losses large enough to leave the carrier.
    pivots["Edit2"] = With({"100", "1000", "999,9", "1000,0000001", "-1", "1E30", "1E36"});
    pivots["Edit3"] = With({"20", "-10", "100000", "-100000", "1E36"});
    pivots["Edit4"] = With({"10", "6", "2,5", "-2,15", "2,15", "380", "-380", "1000"});

    // SWR.
    pivots["Edit9"] = pivots["Edit10"] =
        With({"2", "10", "1,0000000000000000001", "0,99999999999999999999", "1E-38", "1E38"});
    pivots["Edit11"] = pivots["Edit12"] = pivots["Edit16"] =
        With({"50", "100", "25", "75", "50,000000000000000001", "49,999999999999999999", "1E38"});
    pivots["Edit13"] = With({"-1", "1,0000000001", "-1,0000000001", "0,5", "-0,5", "0,99999999999999999999",
                             "-0,99999999999999999999", "1E-20"});
    pivots["Edit14"] = pivots["Edit15"] = With({"0,99999999", "1,0000000000000000001", "1,5", "2", "1E20", "1E38"});
    pivots["Edit17"] =
        With({"1E-20", "1E-18", "1E-19", "6E-19", "-1", "14", "1000", "98640", "98700", "100000", "0,0000000001"});

    // Field strength: the milli-unit switch at 1, the wave impedance, the dB range ends.
    pivots["Edit5"] = With({"1000", "377", "376,99999999999", "377,0000000001", "0,377", "1E-38", "-1", "1E38"});
    pivots["Edit6"] = With({"0,0026525198938992042", "0,00265", "1E-38", "-1", "1E36", "4,6E35", "4,5E35"});
    pivots["Edit7"] = pivots["Edit8"] =
        With({"180", "180,1", "-60", "-60,1", "180,0000000001", "-59,999999", "51,5", "60", "40", "8,47"});
    // Safety distance: the band edges of the limits (1, 10, 400, 2000 MHz),
    // the table's columns, 1 kW and 10 W EIRP, and factors at and beyond 0
    // and 1.
    pivots["SafetyEdit1"] =
        With({"0,1", "1", "3,5", "10", "10,0000001", "144", "400", "2000", "300000", "300001", "0,09", "-1"});
    pivots["SafetyEdit2"] = With({"100", "750", "10", "1000", "-1", "1E30"});
    pivots["SafetyEdit3"] = With({"10", "20", "-10", "1E36"});
    pivots["SafetyEdit4"] = With({"3", "0,5", "-3", "1E36"});
    pivots["SafetyEdit5"] = With({"10", "-2,15", "2,15", "380", "-380"});
    pivots["SafetyEdit6"] = pivots["SafetyEdit7"] = With({"0,5", "0,25", "1,0000001", "-0,1", "0,99999999"});
    // Cable loss: datasheet points, between them, the range ends and the
    // far bounds (a tenth of 10 MHz, twice 2400 MHz), an SWR at 1, near 1
    // and so high that |Γ| rounds to 1.
    pivots["LossEdit1"] = With({"144", "70", "1", "0,99", "2400", "4800", "4800,1", "0,1357", "10368", "0", "-1"});
    pivots["LossEdit2"] = With({"20", "100", "0", "-5", "1E30"});
    pivots["LossEdit3"] = With({"100", "0", "-1", "1E36"});
    pivots["LossEdit4"] = With({"2", "1", "1,0000001", "0,5", "1E12", "1E30"});
    // Station: the safety window's pivots for the same entries, positions
    // on the site plan that put antennas at one point and apart, and texts.
    pivots["StationEdit1"] = pivots["SafetyEdit1"];
    pivots["StationEdit2"] = pivots["SafetyEdit2"];
    pivots["StationEdit3"] = pivots["SafetyEdit3"];
    pivots["StationEdit4"] = pivots["StationEdit5"] = pivots["SafetyEdit4"];
    pivots["StationEdit6"] = pivots["SafetyEdit5"];
    pivots["StationEdit7"] = pivots["StationEdit8"] = pivots["SafetyEdit6"];
    pivots["StationEdit9"] = With({"3", "0", "-1", "20", "1E36"});
    pivots["StationEdit10"] = With({"Dipol", "", "Antenne 1", "Ä"});
    pivots["StationEdit11"] = pivots["StationEdit12"] = With({"10", "0", "-1", "359,5"});
    pivots["StationEdit13"] = pivots["StationEdit14"] = With({"0", "5", "-5", "1E30"});
    pivots["StationEdit15"] = pivots["StationEdit16"] = pivots["StationEdit17"] = pivots["StationEdit18"] =
        pivots["StationEdit19"] = With({"DL1ABC", "", "x"});
    // The site plan: north, outlines that hold the antenna, cross
    // themselves, lack a y or a corner, and texts.
    pivots["StationEdit20"] = With({"0", "30", "-12,5", "x"});
    pivots["StationEdit21"] = pivots["StationEdit23"] =
        With({"-10; -10 / 10; -10 / 10; 10 / -10; 10", "", "0; 0 / 20; 15 / 20; 0 / 0; 15", "0; 0 / 1", "0; 0 / 1; 1"});
    pivots["StationEdit22"] = With({"Garten", "", "Ä"});
    return pivots;
}

}  // namespace

Rig::Rig(const PageTable& table)
{
    page_ = table.build(*this);
    for (const Recalculation& recalculation : table.recalculations) {
        const auto run = recalculation.run;
        const void* page = page_.get();
        Wire(recalculation.Inputs(), [run, page] { run(page); });
    }
}

peg::Entry& Rig::EntryNamed(std::string_view name)
{
    static const auto kPivots = EntryPivots();
    const auto pivots = kPivots.find(std::string(name));
    if (pivots == kPivots.end())
        throw std::out_of_range("tests/differential/pages.cpp: add the values worth typing into " + std::string(name) +
                                " to EntryPivots");
    return Entry(std::string(name), pivots->second);
}

peg::Choice& Rig::ChoiceNamed(std::string_view name)
{
    const fuzz::ChoiceRange& range = fuzz::RangeOf(name);
    return Choice(range.name, range.count, range.lowest < 0);
}

// Makes the control and its Input together, so the run that types values and the page that reads
// them work on the same object. The pivots are taken by value: one list can serve several entries,
// and each Input keeps its own copy.
test::FakeEntry& Rig::Entry(const std::string& name, std::vector<std::string> pivots)
{
    // A deque keeps references to its elements valid while more are added at the end. The returned
    // reference and input.entry depend on that, since further controls follow; a vector could move
    // the entries as it grows.
    test::FakeEntry& entry = entries_.emplace_back(name, log);
    // Inputs live in a vector, so this reference holds only until the next input is added. It is
    // used up inside this call and not handed out.
    Input& input = inputs.emplace_back();
    input.name = name;
    input.entry = &entry;
    input.pivots = std::move(pivots);
    return entry;
}

// Registers a choice as an input the way Entry does, but with an item count in place of pivots,
// and without a name or the log for the control itself.
test::FakeChoice& Rig::Choice(const std::string& name, int count, bool list)
{
    // -1 is a list with nothing picked, a state the page has to cope with; a radio group starts on
    // its first item.
    test::FakeChoice& choice = choices_.emplace_back(list ? -1 : 0);
    Input& input = inputs.emplace_back();
    input.name = name;
    input.choice = &choice;
    input.count = count;
    return choice;
}

// Captions are written by the page and not typed into, so they get no Input and Wire cannot find
// them.
test::FakeCaption& Rig::Caption(const std::string& name) { return captions_.emplace_back(name, log); }

test::FakeBar& Rig::Bar(const std::string& name) { return bars_.emplace_back(name, log); }

void Rig::Wire(std::span<const PageInput> names, const std::function<void()>& recalculation)
{
    auto event = [this, recalculation] {
        try {
            recalculation();
        } catch (const CalcFault& fault) {
            log.push_back(std::string("fault ") + fault.what());
        }
    };
    for (const PageInput& name : names)
        for (Input& input : inputs)
            if (input.name == name.name) {
                input.event = event;
                if (input.entry != nullptr)
                    input.entry->onChange = event;
            }
}

const std::vector<PageDriver>& Pages()
{
    static const std::vector<PageDriver> kPages = [] {
        std::vector<PageDriver> pages;
        pages.reserve(kRegistry.size());
        for (const PageTable* table : kRegistry)
            pages.push_back({table});
        return pages;
    }();
    return kPages;
}

}  // namespace peg::differential
