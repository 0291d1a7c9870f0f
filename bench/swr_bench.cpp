// SPDX-License-Identifier: GPL-3.0-or-later
// The SWR page's six recalculations against fake controls, each with entries
// inside its range, as on every keystroke; and one range warning with its
// nested run.
#include <benchmark/benchmark.h>

#include "calc/swr/swr.h"
#include "support/fakes.h"

namespace peg {
namespace {

// Measures the SWR page's recalculations on fake controls, for accepted entries and for a rejected
// one. The controls and the fake dialogs share one log and are bound into an SwrPage. The
// templated benchmark repeats a recalculation on unchanged entries, while the warning benchmark
// has to restore its entry before every pass because the run itself clears it.
struct SwrControls {
    test::WriteLog log;
    test::SeparatorScope comma{","};
    // Takes the log, so it has to come after it in declaration order.
    test::FakeDialogs dialogs{log};
    test::FakeEntry Edit9{"Edit9", log, "10"}, Edit10{"Edit10", log, "2"};
    test::FakeCaption Label29{"Label29", log}, Label56{"Label56", log}, Label57{"Label57", log};
    test::FakeEntry Edit11{"Edit11", log, "100"}, Edit12{"Edit12", log, "50"};
    test::FakeCaption Label66{"Label66", log}, Label67{"Label67", log}, Label68{"Label68", log};
    test::FakeEntry Edit13{"Edit13", log, "0,5"};
    test::FakeCaption Label73{"Label73", log}, Label96{"Label96", log};
    // An accepted value for the plain benchmark; the warning benchmark overwrites it with 0 in its
    // own set of controls.
    test::FakeEntry Edit14{"Edit14", log, "1,5"};
    test::FakeCaption Label76{"Label76", log}, Label97{"Label97", log};
    test::FakeEntry Edit15{"Edit15", log, "1,5"}, Edit16{"Edit16", log, "75"};
    test::FakeCaption Label79{"Label79", log}, Label80{"Label80", log};
    test::FakeEntry Edit17{"Edit17", log, "14"};
    test::FakeCaption Label86{"Label86", log}, Label87{"Label87", log};
    // Comes after all the controls and the dialogs because it binds them, in the member order of
    // SwrPage.
    const SwrPage page{.Edit9 = Edit9,
                       .Edit10 = Edit10,
                       .Label29 = Label29,
                       .Label56 = Label56,
                       .Label57 = Label57,
                       .Edit11 = Edit11,
                       .Edit12 = Edit12,
                       .Label66 = Label66,
                       .Label67 = Label67,
                       .Label68 = Label68,
                       .Edit13 = Edit13,
                       .Label73 = Label73,
                       .Label96 = Label96,
                       .Edit14 = Edit14,
                       .Label76 = Label76,
                       .Label97 = Label97,
                       .Edit15 = Edit15,
                       .Edit16 = Edit16,
                       .Label79 = Label79,
                       .Label80 = Label80,
                       .Edit17 = Edit17,
                       .Label86 = Label86,
                       .Label87 = Label87,
                       .dialogs = dialogs};
};

template <void (*Recalc)(const SwrPage&)>
void BM_Recalc(benchmark::State& state)
{
    // Built once per benchmark run, so constructing the controls is not part of the measured time.
    SwrControls c;
    for (auto _ : state) {
        c.log.clear();
        Recalc(c.page);
    }
}
BENCHMARK(BM_Recalc<Edit9Change>)->Name("BM_Edit9Change");
BENCHMARK(BM_Recalc<Edit11Change>)->Name("BM_Edit11Change");
BENCHMARK(BM_Recalc<Edit13Change>)->Name("BM_Edit13Change");
BENCHMARK(BM_Recalc<Edit14Change>)->Name("BM_Edit14Change");
BENCHMARK(BM_Recalc<Edit15Change>)->Name("BM_Edit15Change");
BENCHMARK(BM_Recalc<Edit17Change>)->Name("BM_Edit17Change");

// A 0 typed into the s field: the warning, the clearing, the nested run on
// the empty field and the rest of the first run.
void BM_Edit14ChangeWarning(benchmark::State& state)
{
    SwrControls c;
    for (auto _ : state) {
        // Detached first, so that putting the 0 back does not itself start a recalculation. On the
        // first pass there is no handler yet.
        c.Edit14.onChange = nullptr;
        // Needed on every pass: the previous one left the field empty, and without the 0 there
        // would be no warning to measure.
        c.Edit14.SetText("0");
        // With the handler attached, clearing the field inside Edit14Change calls Edit14Change
        // again, which is the nested run. The handler refers to c, which outlives the loop.
        c.Edit14.onChange = [&c] { Edit14Change(c.page); };
        // Cleared after the field is restored, so the log starts empty for the warning run.
        c.log.clear();
        // Called directly in place of the change event, as the 0 was set while no handler was
        // attached.
        Edit14Change(c.page);
    }
}
BENCHMARK(BM_Edit14ChangeWarning);

}  // namespace
}  // namespace peg
