// SPDX-License-Identifier: GPL-3.0-or-later
// Entry conversion, result texts and the first page's recalculation.
#include <benchmark/benchmark.h>

#include "calc/levels/voltage.h"
#include "core/entry.h"
#include "core/text.h"
#include "support/fakes.h"

namespace peg {
namespace {

void BM_ReadEntry(benchmark::State& state)
{
    test::WriteLog log;
    test::SeparatorScope comma{","};
    test::FakeEntry entry{"Edit18", log, " 12,5E-3 "};
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadEntry(entry, "0", MinusRule::Yes));
}
BENCHMARK(BM_ReadEntry);

void BM_FixedText(benchmark::State& state)
{
    Real x = 1234.5678L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(FixedText(x, 3, 2));
    }
}
BENCHMARK(BM_FixedText);

void BM_Edit18Change(benchmark::State& state)
{
    test::WriteLog log;
    test::SeparatorScope comma{","};
    test::FakeEntry Edit18{"Edit18", log, "1,5"}, Edit19{"Edit19", log, "50"};
    test::FakeChoice RadioGroup2{2};
    test::FakeCaption Label104{"Label104", log}, Label106{"Label106", log}, Label107{"Label107", log},
        Label108{"Label108", log};
    const VoltagePage page{.Edit18 = Edit18,
                           .Edit19 = Edit19,
                           .RadioGroup2 = RadioGroup2,
                           .Label104 = Label104,
                           .Label106 = Label106,
                           .Label107 = Label107,
                           .Label108 = Label108};
    for (auto _ : state) {
        log.clear();
        Edit18Change(page);
    }
}
BENCHMARK(BM_Edit18Change);

}  // namespace
}  // namespace peg
