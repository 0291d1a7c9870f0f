// SPDX-License-Identifier: GPL-3.0-or-later
// The cable loss and EIRP/ERP recalculations against fake controls, with both
// lists chosen and valid entries, as on every keystroke.
#include <benchmark/benchmark.h>

#include "calc/cable/cable_loss.h"
#include "calc/cable/eirp.h"
#include "support/fakes.h"

namespace peg {
namespace {

// Members are initialised in the order they are declared: the log must precede the entry and
// captions built with it, and the page must come after every control it is given.
struct CableLossControls {
    test::WriteLog log;
    test::SeparatorScope comma{","};
    test::FakeChoice ComboBox1{5}, ComboBox2{12};  // "H 2000" at 1296 MHz
    test::FakeEntry Edit1{"Edit1", log, "30"};
    test::FakeCaption Label139{"Label139", log}, Label140{"Label140", log}, Label6{"Label6", log};
    const CableLossPage page{.ComboBox1 = ComboBox1,
                             .ComboBox2 = ComboBox2,
                             .Edit1 = Edit1,
                             .Label139 = Label139,
                             .Label140 = Label140,
                             .Label6 = Label6};
};

void BM_ComboBox1Change(benchmark::State& state)
{
    // The controls are built once, outside the loop, so their construction is not timed.
    CableLossControls c;
    for (auto _ : state) {
        // Emptied before each pass, so that records do not pile up over the many iterations and
        // slow the later ones. The clearing is part of the measured time.
        c.log.clear();
        ComboBox1Change(c.page);
    }
}
BENCHMARK(BM_ComboBox1Change);

// 100 W at 144 MHz through 20 m of "RG 213" into 10 dBd: the whole chain.
struct EirpControls {
    test::WriteLog log;
    test::SeparatorScope comma{","};
    test::FakeChoice ComboBox3{10}, ComboBox4{2}, RadioGroup1{0};
    test::FakeEntry Edit2{"Edit2", log, "100"}, Edit3{"Edit3", log, "20"}, Edit4{"Edit4", log, "10"};
    test::FakeCaption Label21{"Label21", log}, Label27{"Label27", log}, Label143{"Label143", log},
        Label30{"Label30", log}, Label12{"Label12", log}, Label17{"Label17", log}, Label19{"Label19", log},
        Label25{"Label25", log}, Label13{"Label13", log}, Label23{"Label23", log};
    // Designated initialisers must keep the order in which EirpPage declares its fields; a field
    // moved there has to move here too.
    const EirpPage page{.ComboBox3 = ComboBox3,
                        .ComboBox4 = ComboBox4,
                        .Edit2 = Edit2,
                        .Edit3 = Edit3,
                        .Edit4 = Edit4,
                        .RadioGroup1 = RadioGroup1,
                        .Label21 = Label21,
                        .Label27 = Label27,
                        .Label143 = Label143,
                        .Label30 = Label30,
                        .Label12 = Label12,
                        .Label17 = Label17,
                        .Label19 = Label19,
                        .Label25 = Label25,
                        .Label13 = Label13,
                        .Label23 = Label23};
};

// One call with the whole page stands for a recalculation. The loop changes no input between
// passes, so each starts from the same choices and entries, and the time per iteration can be
// compared between runs.
void BM_ComboBox3Change(benchmark::State& state)
{
    EirpControls c;
    for (auto _ : state) {
        // As in the cable loss benchmark, the log starts empty in each pass, at a small cost that
        // is timed along with the recalculation.
        c.log.clear();
        ComboBox3Change(c.page);
    }
}
BENCHMARK(BM_ComboBox3Change);

}  // namespace
}  // namespace peg
