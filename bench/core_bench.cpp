// SPDX-License-Identifier: GPL-3.0-or-later
// Entry conversion and result texts.
#include <benchmark/benchmark.h>

#include "core/entry.h"
#include "core/text.h"
#include "support/fakes.h"

namespace peg {
namespace {

// Times the two ends of a recalculation separately: reading an entry's text into a number, and
// turning a number into a result text.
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
        // Makes x opaque on each pass, so the formatting cannot be computed once from a known
        // constant.
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(FixedText(x, 3, 2));
    }
}
BENCHMARK(BM_FixedText);

}  // namespace
}  // namespace peg
