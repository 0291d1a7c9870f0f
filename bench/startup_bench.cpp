// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the whole window: building the nine pages and their wiring, on
// the offscreen platform.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "recorder.h"
#include "startup.h"

namespace {

void BM_StartUp(benchmark::State& state)
{
    peg::RecordingBoxes boxes;
    peg::RecordingHelp help;
    for (auto _ : state)
        benchmark::DoNotOptimize(peg::StartMainWindow({boxes, help, nullptr}));
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    peg::PreferOffscreen();
    QApplication app(argc, argv);
    peg::InitApplication(",");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
