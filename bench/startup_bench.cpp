// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the whole window, on the offscreen platform: what comes before
// the window is on the screen (the window with its first page, shown), and
// the whole start with the other eight pages and their wiring.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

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

void BM_FirstShow(benchmark::State& state)
{
    peg::RecordingBoxes boxes;
    peg::RecordingHelp help;
    for (auto _ : state) {
        auto form = std::make_unique<peg::TForm1>(peg::Platform{boxes, help, nullptr});
        form->show();
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstShow)->Unit(benchmark::kMillisecond);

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
