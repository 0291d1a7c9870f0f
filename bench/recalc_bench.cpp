// SPDX-License-Identifier: GPL-3.0-or-later
// Every recalculation of the window on fake controls, from the one table the
// fuzz targets and the soak use (a new page is measured as soon as it is in
// it), and the two format patterns.
#include <benchmark/benchmark.h>

#include "core/text.h"
#include "fuzz/pages.h"

namespace {

using peg::fuzz::FakeWindow;

// Each entry holds "2", each list and radio group its second item: values
// every page computes a full set of results from.
void RunRecalculation(benchmark::State& state, const peg::fuzz::Recalculation& recalculation)
{
    const peg::test::SeparatorScope separator(",");
    FakeWindow window;
    recalculation.run(window);
    for (const auto& [name, entry] : window.Entries())
        entry->SetText("2");
    for (const auto& [name, choice] : window.Choices())
        choice->index = 1;
    for (auto _ : state) {
        window.log.clear();
        recalculation.run(window);
        benchmark::DoNotOptimize(window.log.data());
    }
}

const bool registered = [] {
    for (const auto& recalculation : peg::fuzz::kRecalculations)
        benchmark::RegisterBenchmark((std::string("BM_Recalc/") + recalculation.name).c_str(), RunRecalculation,
                                     recalculation);
    return true;
}();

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
