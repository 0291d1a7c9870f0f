// SPDX-License-Identifier: GPL-3.0-or-later
// The station's documents: the whole PDF of a station of twenty antennas,
// three bands each (60 configurations, the table over several pages), and
// the plan view redrawn as a keystroke in the station window redraws it.
//
// A keystroke there computes the station, checks the site, gives the view
// its new scene and repaints it. The repaint is the view's paintEvent into
// a pixmap kept from one keystroke to the next (render(), as the window's
// backing store is kept; grab() would allocate a new pixmap of the widget's
// size each time, which no repaint does). Each benchmark comes with and
// without ComputeStation, the window's own work beside the plan's.
//
// The typed changes are those of the two-antenna station with its outline
// (tests/cli/scenarios/stations/plan.json): the Yagi's x coordinate
// (it moves the Yagi's zone and the zone apart of the two configurations
// transmitting at the same time) and the power of the Yagi's configuration
// in that set (it changes the zone apart's reach). `/0` alternates between
// two texts, as a key and Backspace do; `/1` types a value not met before
// at every keystroke, so nothing kept from an earlier keystroke applies.
#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

#include "calc/station/site_check.h"
#include "calc/station/station.h"
#include "core/separator.h"
#include "core/station_file.h"
#include "station_documents.h"
#include "widgets/site_plan.h"

namespace {

peg::Station PlanStation()
{
    QFile file(QStringLiteral(PEG_STATIONS_DIR "/plan.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no plan.json");
    return peg::ReadStationFile(file.readAll().toStdString()).station;
}

peg::Station TwentyAntennas()
{
    peg::Station station = PlanStation();
    station.antennas.clear();
    station.configurations.clear();
    station.simultaneous.clear();
    station.antennas.reserve(20);
    station.configurations.reserve(60);
    for (int i = 0; i < 20; ++i) {
        peg::StationAntenna antenna;
        antenna.name = "Antenne " + std::to_string(i + 1);
        antenna.gain = {"2", false};
        antenna.x = {std::to_string(i % 5 * 3), false};
        antenna.y = {std::to_string(i / 5 * 3 - 4), false};
        station.antennas.push_back(antenna);
        for (const char* band : {"20 m", "2 m", "70 cm"}) {
            peg::StationConfiguration c;
            c.antenna = antenna.name;
            c.band = band;
            c.watts = {"10", false};
            station.configurations.push_back(c);
        }
    }
    // Two of them at the same time, apart: a contour to trace.
    station.simultaneous = {{0, 4}};
    return station;
}

void StationPdfOfTwentyAntennas(benchmark::State& state)
{
    const peg::Station station = TwentyAntennas();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("station.pdf"));
    for (auto _ : state)
        if (peg::WriteStationPdf(station, path))
            state.SkipWithError("not written");
}
BENCHMARK(StationPdfOfTwentyAntennas)->Unit(benchmark::kMillisecond);

// What a keystroke types: the station's text after keystroke `n`, and how
// many different stations the keystrokes make.
struct Typing {
    std::function<void(peg::Station&, long n)> type;
    long distinct = 1;
};

constexpr long kFresh = 10000;

// The station as it is: a keystroke elsewhere in the window.
Typing Unchanged()
{
    return {[](peg::Station& /*station*/, long /*n*/) {}, 1};
}

// The Yagi's x, 10 and 1 m in turn (both inside the outline), or a new
// value of 1 to 11 m at each keystroke.
Typing YagiX(bool fresh)
{
    return {[fresh](peg::Station& station, long n) {
                station.antennas[1].x.text = fresh ? std::to_string(1 + 0.001 * static_cast<double>(n % kFresh))
                                                   : std::string(n % 2 == 0 ? "10" : "1");
            },
            fresh ? kFresh : 2};
}

// The power of the Yagi's 2 m configuration, simultaneous with the
// dipole's 80 m: 100 and 10 W in turn, or a new value of 10 to 110 W.
Typing YagiPower(bool fresh)
{
    return {[fresh](peg::Station& station, long n) {
                station.configurations[2].watts.text = fresh
                                                           ? std::to_string(10 + 0.01 * static_cast<double>(n % kFresh))
                                                           : std::string(n % 2 == 0 ? "100" : "10");
            },
            fresh ? kFresh : 2};
}

// The plan's share of a keystroke: the check, the new scene and the
// repaint. Apart, so that a profiler can be told to count this alone
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*Keystroke*').
[[gnu::noinline]] void Keystroke(peg::SitePlanView& view, QPixmap& kept, const peg::Station& station,
                                 const peg::StationResult& result)
{
    view.SetStation(station, result, peg::CheckSite(station, result));
    view.render(&kept);
}

// The station window's keystroke as the plan view sees it: the station
// computed (where `compute`; else all results are made before the loop),
// checked, the scene set and the view repainted into the kept pixmap.
void PlanView(benchmark::State& state, peg::Station station, const Typing& typing, bool compute)
{
    peg::SitePlanView view;
    view.resize(760, 500);
    view.show();
    QPixmap kept(view.size() * view.devicePixelRatioF());
    kept.setDevicePixelRatio(view.devicePixelRatioF());
    // Without the computation in the loop, the stations the keystrokes make
    // are computed before it (at most 2000 of them, used in turn).
    std::vector<peg::Station> stations;
    std::vector<peg::StationResult> results;
    if (!compute) {
        const long count = std::min({typing.distinct, static_cast<long>(state.max_iterations), 2000L});
        stations.reserve(static_cast<std::size_t>(count));
        results.reserve(static_cast<std::size_t>(count));
        for (long n = 0; n < count; ++n) {
            peg::Station typed = station;
            typing.type(typed, n + 1);
            stations.push_back(typed);
            results.push_back(peg::ComputeStation(typed));
        }
    }
    {
        // The first paint loads the fonts, as the window's first showing does.
        const peg::StationResult result = peg::ComputeStation(station);
        view.SetStation(station, result, peg::CheckSite(station, result));
        QApplication::processEvents();
        view.render(&kept);
    }
    long n = 0;
    for (auto _ : state) {
        ++n;
        if (compute) {
            typing.type(station, n);
            Keystroke(view, kept, station, peg::ComputeStation(station));
        } else {
            const std::size_t i = static_cast<std::size_t>(n - 1) % stations.size();
            Keystroke(view, kept, stations[i], results[i]);
        }
        benchmark::DoNotOptimize(kept);
    }
}

// The station computed alone for the same keystrokes: the window's share.
void Computation(benchmark::State& state, peg::Station station, const Typing& typing)
{
    long n = 0;
    for (auto _ : state) {
        typing.type(station, ++n);
        benchmark::DoNotOptimize(peg::ComputeStation(station));
    }
}

void PlanViewKeystroke(benchmark::State& state) { PlanView(state, PlanStation(), Unchanged(), state.range(0) != 0); }
BENCHMARK(PlanViewKeystroke)->ArgName("computed")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void PlanViewKeystrokeTwentyAntennas(benchmark::State& state)
{
    PlanView(state, TwentyAntennas(), Unchanged(), state.range(0) != 0);
}
BENCHMARK(PlanViewKeystrokeTwentyAntennas)->ArgName("computed")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void PlanViewTypedX(benchmark::State& state) { PlanView(state, PlanStation(), YagiX(state.range(0) != 0), true); }
BENCHMARK(PlanViewTypedX)->ArgName("fresh")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void PlanViewTypedPower(benchmark::State& state)
{
    PlanView(state, PlanStation(), YagiPower(state.range(0) != 0), true);
}
BENCHMARK(PlanViewTypedPower)->ArgName("fresh")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void PlanViewTypedXPlanOnly(benchmark::State& state)
{
    PlanView(state, PlanStation(), YagiX(state.range(0) != 0), false);
}
BENCHMARK(PlanViewTypedXPlanOnly)->ArgName("fresh")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void PlanViewTypedPowerPlanOnly(benchmark::State& state)
{
    PlanView(state, PlanStation(), YagiPower(state.range(0) != 0), false);
}
BENCHMARK(PlanViewTypedPowerPlanOnly)->ArgName("fresh")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void StationComputeTypedX(benchmark::State& state) { Computation(state, PlanStation(), YagiX(state.range(0) != 0)); }
BENCHMARK(StationComputeTypedX)->ArgName("fresh")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void StationComputeTypedPower(benchmark::State& state)
{
    Computation(state, PlanStation(), YagiPower(state.range(0) != 0));
}
BENCHMARK(StationComputeTypedPower)->ArgName("fresh")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A repaint that changes nothing: the kept drawing copied.
void PlanViewRepaint(benchmark::State& state)
{
    const peg::Station station = PlanStation();
    peg::SitePlanView view;
    view.resize(760, 500);
    view.show();
    QPixmap kept(view.size() * view.devicePixelRatioF());
    const peg::StationResult result = peg::ComputeStation(station);
    view.SetStation(station, result, peg::CheckSite(station, result));
    QApplication::processEvents();
    view.render(&kept);
    for (auto _ : state) {
        view.render(&kept);
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(PlanViewRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    peg::SetDecimalSeparator(",");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
