// SPDX-License-Identifier: GPL-3.0-or-later
// Every recalculation of the window on fake controls, from the one table the
// fuzz targets and the soak use (a new page is measured as soon as it is in
// it), one range warning with its nested run, and the two format patterns.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "core/text.h"
#include "fuzz/pages.h"

namespace {

using peg::test::FakeWindow;

// Each page's inputs as a user would type and pick them: 1.5 V peak to peak
// across 50 ohm, 0.5 W in and 1 W out, 50.1 dB, 13 dBm, 34.6 dBµV (just over S9),
// 30 m of "H 2000" at 1296 MHz, 100 W at 144 MHz through 20 m of "RG 213"
// into 10 dBd, the SWR page's examples and the field-strength page's. An
// entry of a page not listed here holds "2", a list or radio group its
// second item.
const std::pair<const char*, const char*> kEntries[] = {
    {"Edit18", "1,5"},  {"Edit19", "50"},  {"Edit20", "0,5"}, {"Edit21", "1"},   {"Edit22", "50,1"}, {"Edit23", "13"},
    {"Edit24", "34,6"}, {"Edit1", "30"},   {"Edit2", "100"},  {"Edit3", "20"},   {"Edit4", "10"},    {"Edit9", "10"},
    {"Edit10", "2"},    {"Edit11", "100"}, {"Edit12", "50"},  {"Edit13", "0,5"}, {"Edit14", "1,5"},  {"Edit15", "1,5"},
    {"Edit16", "75"},   {"Edit17", "14"},  {"Edit5", "0,5"},  {"Edit6", "2,5"},  {"Edit7", "120"},   {"Edit8", "40"},
};
const std::pair<const char*, int> kChoices[] = {
    {"RadioGroup2", 2}, {"RadioGroup3", 1}, {"RadioGroup4", 1}, {"ComboBox1", 5},
    {"ComboBox2", 12},  {"ComboBox3", 10},  {"ComboBox4", 2},   {"RadioGroup1", 0},
};

// The window's fakes with the inputs above, for `recalculation`.
void Fill(FakeWindow& window, const peg::fuzz::Recalculation& recalculation)
{
    recalculation.Run(window);
    for (const auto& [name, entry] : window.Entries())
        entry->SetText("2");
    for (const auto& [name, choice] : window.Choices())
        choice->index = 1;
    for (const auto& [name, text] : kEntries)
        if (window.Entries().contains(name))
            window.Edit(name).SetText(text);
    for (const auto& [name, index] : kChoices)
        if (window.Choices().contains(name))
            window.Pick(name).index = index;
}

void RunRecalculation(benchmark::State& state, const peg::fuzz::Recalculation& recalculation)
{
    const peg::test::SeparatorScope separator(",");
    FakeWindow window;
    Fill(window, recalculation);
    for (auto _ : state) {
        window.log.clear();
        recalculation.Run(window);
        benchmark::DoNotOptimize(window.log.data());
    }
}

const bool kRegistered = [] {
    for (const auto& recalculation : peg::fuzz::kRecalculations)
        benchmark::RegisterBenchmark((std::string("BM_Recalc/") + recalculation.name).c_str(), RunRecalculation,
                                     recalculation);
    return true;
}();

// A 0 typed into the SWR page's s field: the warning, the clearing, the
// nested run on the empty field and the rest of the first run.
void BM_Edit14ChangeWarning(benchmark::State& state)
{
    const peg::test::SeparatorScope separator(",");
    FakeWindow window;
    const peg::SwrPage page = peg::test::Swr(window);
    peg::test::FakeEntry& s = window.Edit("Edit14");
    for (auto _ : state) {
        s.onChange = nullptr;
        s.SetText("0");
        s.onChange = [&page] { peg::Edit14Change(page); };
        window.log.clear();
        peg::Edit14Change(page);
    }
}
BENCHMARK(BM_Edit14ChangeWarning);

void BM_FormatFixed2(benchmark::State& state)
{
    const peg::test::SeparatorScope separator(",");
    const peg::Real x = 1234.5678L;
    for (auto _ : state)
        benchmark::DoNotOptimize(peg::FormatFixed2(x));
}
BENCHMARK(BM_FormatFixed2);

void BM_FormatScientific2(benchmark::State& state)
{
    const peg::test::SeparatorScope separator(",");
    const peg::Real x = 1.25e6L;
    for (auto _ : state)
        benchmark::DoNotOptimize(peg::FormatScientific2(x));
}
BENCHMARK(BM_FormatScientific2);

}  // namespace
