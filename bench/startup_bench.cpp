// Start-up of the whole window: building the nine pages and their wiring, on
// the offscreen platform.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "Unit1.h"
#include "recorder.h"
#include "startup.h"

namespace {

void BM_StartUp(benchmark::State& state)
{
    peg::RecordingBoxes boxes;
    peg::RecordingHelp help;
    for (auto _ : state) {
        peg::TForm1 form(peg::Platform{boxes, help, {}});
        form.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    peg::InitApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
