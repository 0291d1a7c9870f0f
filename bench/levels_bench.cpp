// SPDX-License-Identifier: GPL-3.0-or-later
// The recalculations of the level pages against fake controls.
#include <benchmark/benchmark.h>

#include "calc/levels/db_ratio.h"
#include "calc/levels/dbm.h"
#include "calc/levels/dbuv.h"
#include "calc/levels/two_port.h"
#include "support/fakes.h"

namespace peg {
namespace {

// Measures one recalculation for each of four level pages. Every benchmark builds its own log,
// decimal comma and fake controls outside the timed loop, binds them into the page structure its
// recalculation takes, and then alternates between emptying the log and recalculating. The entries
// stay unchanged throughout, so each pass repeats the same calculation.
void BM_Edit20Change(benchmark::State& state)
{
    test::WriteLog log;
    test::SeparatorScope comma{","};
    // 0.5 W in and 1 W out is a ratio of 2, or about 3.01 dB.
    test::FakeEntry Edit20{"Edit20", log, "0,5"}, Edit21{"Edit21", log, "1"};
    // Choices count from 0, so this is the second item of the group.
    test::FakeChoice RadioGroup3{1};
    test::FakeCaption Label112{"Label112", log}, Label117{"Label117", log}, Label114{"Label114", log},
        Label119{"Label119", log}, Label113{"Label113", log}, Label118{"Label118", log}, Label120{"Label120", log};
    // The initialisers have to keep the member order of TwoPortPage, so the labels cannot be
    // sorted by number here.
    const TwoPortPage page{.Edit20 = Edit20,
                           .Edit21 = Edit21,
                           .RadioGroup3 = RadioGroup3,
                           .Label112 = Label112,
                           .Label117 = Label117,
                           .Label114 = Label114,
                           .Label119 = Label119,
                           .Label113 = Label113,
                           .Label118 = Label118,
                           .Label120 = Label120};
    for (auto _ : state) {
        // Emptied inside the timed loop, so its small cost is part of the result, but the log
        // stays the same size however many iterations run.
        log.clear();
        Edit20Change(page);
    }
}
BENCHMARK(BM_Edit20Change);

void BM_Edit22Change(benchmark::State& state)
{
    test::WriteLog log;
    test::SeparatorScope comma{","};
    // 50.1 dB is a power ratio of about 102 000, or a voltage ratio of about 320.
    test::FakeEntry Edit22{"Edit22", log, "50,1"};
    test::FakeCaption Label125{"Label125", log}, Label126{"Label126", log};
    const DbRatioPage page{.Edit22 = Edit22, .Label125 = Label125, .Label126 = Label126};
    for (auto _ : state) {
        log.clear();
        Edit22Change(page);
    }
}
BENCHMARK(BM_Edit22Change);

void BM_Edit23Change(benchmark::State& state)
{
    test::WriteLog log;
    test::SeparatorScope comma{","};
    // 13 dBm is 10^1.3 mW, or about 20 mW.
    test::FakeEntry Edit23{"Edit23", log, "13"};
    test::FakeCaption Label130{"Label130", log}, Label131{"Label131", log}, Label132{"Label132", log},
        Label133{"Label133", log};
    const DbmPage page{
        .Edit23 = Edit23, .Label130 = Label130, .Label131 = Label131, .Label132 = Label132, .Label133 = Label133};
    for (auto _ : state) {
        log.clear();
        Edit23Change(page);
    }
}
BENCHMARK(BM_Edit23Change);

void BM_Edit24Change(benchmark::State& state)
{
    test::WriteLog log;
    test::SeparatorScope comma{","};
    // 34.6 dBµV is 10^(34.6/20) µV, or about 54 µV.
    test::FakeEntry Edit24{"Edit24", log, "34,6"};
    test::FakeChoice RadioGroup4{1};
    test::FakeCaption Label136{"Label136", log}, Label137{"Label137", log}, Label150{"Label150", log};
    // The bars take the same log as the captions, so clearing it covers both kinds of control.
    test::FakeBar Shape1{"Shape1", log}, Shape2{"Shape2", log};
    const DbuvPage page{.Edit24 = Edit24,
                        .RadioGroup4 = RadioGroup4,
                        .Label136 = Label136,
                        .Label137 = Label137,
                        .Label150 = Label150,
                        .Shape1 = Shape1,
                        .Shape2 = Shape2};
    for (auto _ : state) {
        log.clear();
        Edit24Change(page);
    }
}
BENCHMARK(BM_Edit24Change);

}  // namespace
}  // namespace peg
