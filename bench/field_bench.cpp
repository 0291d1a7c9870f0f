// SPDX-License-Identifier: GPL-3.0-or-later
// The field-strength page's four recalculations against fake controls, each
// with an entry inside its range, as on every keystroke.
#include <benchmark/benchmark.h>

#include "calc/field/field.h"
#include "support/fakes.h"

namespace peg {
namespace {

// Measures the field-strength recalculations without any widgets. A set of fake controls shares
// one write log and is bound into a FieldPage, the same structure of controls that the
// recalculations take. One templated benchmark body builds the set once, then repeatedly empties
// the log and runs the recalculation it was instantiated with.
struct FieldControls {
    test::WriteLog log;
    // Set up before the entries because their texts, such as "0,5", use a decimal comma.
    test::SeparatorScope comma{","};
    test::FakeEntry Edit5{"Edit5", log, "0,5"}, Edit6{"Edit6", log, "2,5"}, Edit7{"Edit7", log, "120"},
        Edit8{"Edit8", log, "40"};
    test::FakeCaption Label31{"Label31", log}, Label32{"Label32", log}, Label35{"Label35", log},
        Label33{"Label33", log};
    test::FakeCaption Label37{"Label37", log}, Label38{"Label38", log}, Label41{"Label41", log},
        Label39{"Label39", log};
    test::FakeCaption Label43{"Label43", log}, Label46{"Label46", log}, Label44{"Label44", log},
        Label47{"Label47", log}, Label45{"Label45", log};
    test::FakeCaption Label49{"Label49", log}, Label52{"Label52", log}, Label50{"Label50", log},
        Label53{"Label53", log}, Label51{"Label51", log};
    // Declared last, since members are initialised in declaration order and this one binds the
    // controls above. Designated initialisers must also follow FieldPage's own member order, which
    // is why Label35 stands before Label33.
    const FieldPage page{.Edit5 = Edit5,
                         .Label31 = Label31,
                         .Label32 = Label32,
                         .Label35 = Label35,
                         .Label33 = Label33,
                         .Edit6 = Edit6,
                         .Label37 = Label37,
                         .Label38 = Label38,
                         .Label41 = Label41,
                         .Label39 = Label39,
                         .Edit7 = Edit7,
                         .Label43 = Label43,
                         .Label46 = Label46,
                         .Label44 = Label44,
                         .Label47 = Label47,
                         .Label45 = Label45,
                         .Edit8 = Edit8,
                         .Label49 = Label49,
                         .Label52 = Label52,
                         .Label50 = Label50,
                         .Label53 = Label53,
                         .Label51 = Label51};
};

// The recalculation is a template argument, so each instantiation has its target fixed at compile
// time.
template <void (*Recalc)(const FieldPage&)>
void BM_Recalc(benchmark::State& state)
{
    FieldControls c;
    for (auto _ : state) {
        // The log would otherwise grow with the number of iterations and distort the later ones.
        c.log.clear();
        Recalc(c.page);
    }
}
BENCHMARK(BM_Recalc<Edit5Change>)->Name("BM_Edit5Change");
BENCHMARK(BM_Recalc<Edit6Change>)->Name("BM_Edit6Change");
BENCHMARK(BM_Recalc<Edit7Change>)->Name("BM_Edit7Change");
BENCHMARK(BM_Recalc<Edit8Change>)->Name("BM_Edit8Change");

}  // namespace
}  // namespace peg
