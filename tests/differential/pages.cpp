// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the window on fake controls, with the entry values at each
// page's thresholds and ladder steps. A new page is one maker here and one
// line in Pages().
#include "calc/cable/cable_loss.h"
#include "calc/cable/eirp.h"
#include "calc/field/field.h"
#include "calc/levels/db_ratio.h"
#include "calc/levels/dbm.h"
#include "calc/levels/dbuv.h"
#include "calc/levels/two_port.h"
#include "calc/levels/voltage.h"
#include "calc/swr/swr.h"
#include "core/fault.h"
#include "rig.h"

namespace peg::differential {

// Makes the control and its Input together, so the run that types values and the page that reads
// them work on the same object. The pivots are taken by value: one list can serve several entries,
// and each Input keeps its own copy.
test::FakeEntry& Rig::Entry(const std::string& name, std::vector<std::string> pivots)
{
    // A deque keeps references to its elements valid while more are added at the end. The returned
    // reference and input.entry depend on that, since further controls follow; a vector could move
    // the entries as it grows.
    test::FakeEntry& entry = entries_.emplace_back(name, log);
    // Inputs live in a vector, so this reference holds only until the next input is added. It is
    // used up inside this call and not handed out.
    Input& input = inputs.emplace_back();
    input.name = name;
    input.entry = &entry;
    input.pivots = std::move(pivots);
    return entry;
}

// Registers a choice as an input the way Entry does, but with an item count in place of pivots,
// and without a name or the log for the control itself.
test::FakeChoice& Rig::Choice(const std::string& name, int count, bool list)
{
    // -1 is a list with nothing picked, a state the page has to cope with; a radio group starts on
    // its first item.
    test::FakeChoice& choice = choices_.emplace_back(list ? -1 : 0);
    Input& input = inputs.emplace_back();
    input.name = name;
    input.choice = &choice;
    input.count = count;
    return choice;
}

// Captions are written by the page and not typed into, so they get no Input and Wire cannot find
// them.
test::FakeCaption& Rig::Caption(const std::string& name) { return captions_.emplace_back(name, log); }

test::FakeBar& Rig::Bar(const std::string& name) { return bars_.emplace_back(name, log); }

// Looks the names up in inputs, so the page's controls must exist before this is called. Wiring a
// name again replaces its earlier event.
void Rig::Wire(std::initializer_list<const char*> names, const std::function<void()>& recalculation)
{
    // The recalculation is copied into the event and so outlives this call. The rig is held by its
    // address, so it must stay where it was built; the makers keep it on the heap and move just
    // the pointer.
    auto event = [this, recalculation] {
        // The try sits inside the event, so each run, nested or not, ends at its own fault.
        // Exceptions other than CalcFault pass through to whoever fired the event.
        try {
            recalculation();
        } catch (const CalcFault& fault) {
            // Whatever was logged before the fault stays in the log ahead of this line, so a
            // recalculation that stops halfway shows how far it came.
            log.push_back(std::string("fault ") + fault.what());
        }
    };
    // A name without a matching input is passed over silently, so a misspelt name leaves that
    // control without an event.
    for (const char* name : names)
        for (Input& input : inputs)
            if (input.name == name) {
                input.event = event;
                // An entry also fires the event from its own onChange. A choice has just
                // Input::event, so whoever changes a choice must run that itself.
                if (input.entry != nullptr)
                    input.entry->onChange = event;
            }
}

namespace {

// Values of every page: nothing, a lone minus, and the carrier's limits.
std::vector<std::string> With(std::vector<std::string> pivots)
{
    // The last three straddle the limits IsCarrierValue checks: 1.7014118E38 is just under 2^127,
    // 2.9387359E-39 just over 2^-128, and 1E-45 well below it. They are added after the page's own
    // values, and duplicates are not removed.
    for (const char* text : {"", "-", "0", "1", "1,7014118E38", "2,9387359E-39", "1E-45"})
        pivots.emplace_back(text);
    return pivots;
}

// The makers below share this order: value lists, then the page struct over new controls, then the
// wiring, which needs the inputs to be there. For the first value, 223.6068² = 50000, and 50000 /
// 50 ohm = 1000 W. 632.4555² = 400000 reaches the same 1 kW if k is 8.
std::unique_ptr<Rig> Voltage()
{
    // Kept under its own type because page is reached through it; r is the same object seen as a
    // plain Rig, and the return hands it on as one.
    auto rig = std::make_unique<PageRig<VoltagePage>>();
    Rig& r = *rig;
    // U at which U²/(R·k) meets a power ladder step (1 kW ... 1 nW) for R = 50.
    const auto volts =
        With({"223,60679774997896964", "7,0710678118654752440", "0,22360679774997896964", "0,0070710678118654752",
              "0,00022360679774997897", "632,45553203367586640", "0,63245553203367586640", "31,622776601683793320",
              "1000", "0,001", "1E-6", "-1", "1,4142135623730950488"});
    // The extreme resistances push the quotient out of range from ordinary voltages: (1E-6)² /
    // 1E30 = 1E-42 is below 2^-128. At 1000 ohm, 31.6228 V gives exactly one watt step: 1000 /
    // 1000 = 1.
    const auto ohms = With({"50", "1000", "75", "600", "8", "1E-30", "1E30"});
    // Braced initializers run from left to right, so the order of the fields here is also the
    // order of the inputs in the rig. Designated fields must keep the order of the struct's
    // declaration.
    rig->page = std::make_unique<VoltagePage>(VoltagePage{.Edit18 = r.Entry("Edit18", volts),
                                                          .Edit19 = r.Entry("Edit19", ohms),
                                                          .RadioGroup2 = r.Choice("RadioGroup2", 3, false),
                                                          .Label104 = r.Caption("Label104"),
                                                          .Label106 = r.Caption("Label106"),
                                                          .Label107 = r.Caption("Label107"),
                                                          .Label108 = r.Caption("Label108")});
    // Refers to the struct owned by the rig, not to a local, so the lambda below stays valid after
    // the return for as long as the rig lives.
    const VoltagePage& page = *rig->page;
    r.Wire({"Edit18", "Edit19", "RadioGroup2"}, [&page] { Edit18Change(page); });
    return rig;
}

std::unique_ptr<Rig> TwoPort()
{
    auto rig = std::make_unique<PageRig<TwoPortPage>>();
    Rig& r = *rig;
    // Both entries get the same list, so equal pairs occur as well as 1E38 against 1E-38, whose
    // quotient 1E76 is out of range. The two values beside 1 differ from it by 1E-19 and 1E-20,
    // far less than the carrier's step there, 2^-39 or about 1.8E-12.
    const auto values = With({"100", "0,001", "1E-6", "-1", "1,0000000000000000001", "0,99999999999999999999", "1E38",
                              "1E-38", "10", "0,1"});
    rig->page = std::make_unique<TwoPortPage>(TwoPortPage{.Edit20 = r.Entry("Edit20", values),
                                                          .Edit21 = r.Entry("Edit21", values),
                                                          .RadioGroup3 = r.Choice("RadioGroup3", 2, false),
                                                          .Label112 = r.Caption("Label112"),
                                                          .Label117 = r.Caption("Label117"),
                                                          .Label114 = r.Caption("Label114"),
                                                          .Label119 = r.Caption("Label119"),
                                                          .Label113 = r.Caption("Label113"),
                                                          .Label118 = r.Caption("Label118"),
                                                          .Label120 = r.Caption("Label120")});
    const TwoPortPage& page = *rig->page;
    r.Wire({"Edit20", "Edit21", "RadioGroup3"}, [&page] { Edit20Change(page); });
    return rig;
}

// Each end of the fixed form is met twice, once as a power and once as a voltage ratio:
// 10^(-20/10) and 10^(-40/20) are both 0.01, 10^(50/10) and 10^(100/20) both 100000. 6.0206 dB
// doubles a voltage, and 1E-20 dB is a ratio hardly different from 1.
std::unique_ptr<Rig> DbRatio()
{
    auto rig = std::make_unique<PageRig<DbRatioPage>>();
    Rig& r = *rig;
    // The range ends and where the ratios leave the fixed form (0.01, 100000).
    const auto db =
        With({"120", "-120", "120,0000000001", "-120,0000000001", "-20", "-40", "50", "100", "-19,999999999",
              "-20,000000001", "49,999999999", "100,00000001", "3", "6,0205999132796239", "1E-20"});
    rig->page = std::make_unique<DbRatioPage>(DbRatioPage{
        .Edit22 = r.Entry("Edit22", db), .Label125 = r.Caption("Label125"), .Label126 = r.Caption("Label126")});
    const DbRatioPage& page = *rig->page;
    r.Wire({"Edit22"}, [&page] { Edit22Change(page); });
    return rig;
}

// The power decades are 60 dBm for 1 kW, 30 for 1 W, -30 for 1 µW, -60 for 1 nW and -90 for 1 pW.
// 13.0103 dBm is 20 mW, and the root of 0.02 · 50 is 1 V; 60 dB more or less gives 1 kV and 1 mV.
std::unique_ptr<Rig> Dbm()
{
    auto rig = std::make_unique<PageRig<DbmPage>>();
    Rig& r = *rig;
    // The limits, the power decades, and the dBm where U across 50 ohm is a decade.
    const auto dbm =
        With({"90", "90,00000001", "89,999999999", "-130", "-130,0000001", "-129,9999999", "60", "30", "-30", "-60",
              "-90", "73,010299956639812", "13,010299956639812", "-46,989700043360188", "-0,0000000000000000001"});
    rig->page = std::make_unique<DbmPage>(DbmPage{.Edit23 = r.Entry("Edit23", dbm),
                                                  .Label130 = r.Caption("Label130"),
                                                  .Label131 = r.Caption("Label131"),
                                                  .Label132 = r.Caption("Label132"),
                                                  .Label133 = r.Caption("Label133")});
    const DbmPage& page = *rig->page;
    r.Wire({"Edit23"}, [&page] { Edit23Change(page); });
    return rig;
}

// 120 and 60 dBµV are 1 V and 1 mV; the 0 that With adds is 1 µV. The meter values come in two
// sets 20 dB apart, -20, 34, 94 and -40, 14, 74, so that either setting of RadioGroup4 meets its
// own steps.
std::unique_ptr<Rig> Dbuv()
{
    auto rig = std::make_unique<PageRig<DbuvPage>>();
    Rig& r = *rig;
    // Limits, the voltage decades, and the meter's ends and half-dB steps (HF and VHF).
    const auto dbuv =
        With({"180",  "180,0000001", "-80", "-80,000001", "120", "60", "-20", "-20,5", "-19,5", "34",
              "34,5", "33,5",        "94",  "94,5",       "-40", "14", "74",  "-14",   "-13,5", "0,4999999999"});
    rig->page = std::make_unique<DbuvPage>(DbuvPage{.Edit24 = r.Entry("Edit24", dbuv),
                                                    .RadioGroup4 = r.Choice("RadioGroup4", 2, false),
                                                    .Label136 = r.Caption("Label136"),
                                                    .Label137 = r.Caption("Label137"),
                                                    .Label150 = r.Caption("Label150"),
                                                    .Shape1 = r.Bar("Shape1"),
                                                    .Shape2 = r.Bar("Shape2")});
    const DbuvPage& page = *rig->page;
    r.Wire({"Edit24", "RadioGroup4"}, [&page] { Edit24Change(page); });
    return rig;
}

std::unique_ptr<Rig> CableLoss()
{
    auto rig = std::make_unique<PageRig<CableLossPage>>();
    Rig& r = *rig;
    // The large lengths test the upper limit: 1E37 can be multiplied by about 17 before it reaches
    // 2^127, 1E36 by about 170. The negative ones reverse the sign of a loss.
    const auto metres = With({"30", "20", "-10", "100", "1E36", "1E37", "-1E37", "0,5"});
    // Both boxes start without a selection, so a length typed first runs the recalculation with
    // nothing picked.
    rig->page = std::make_unique<CableLossPage>(CableLossPage{.ComboBox1 = r.Choice("ComboBox1", 9, true),
                                                              .ComboBox2 = r.Choice("ComboBox2", 14, true),
                                                              .Edit1 = r.Entry("Edit1", metres),
                                                              .Label139 = r.Caption("Label139"),
                                                              .Label140 = r.Caption("Label140"),
                                                              .Label6 = r.Caption("Label6")});
    const CableLossPage& page = *rig->page;
    r.Wire({"ComboBox1", "ComboBox2", "Edit1"}, [&page] { ComboBox1Change(page); });
    return rig;
}

// 1 kW can be reached from either side: directly with 1000 W and no gain or loss, or from 100 W
// with 10 dB, as 100 · 10^(10/10) = 1000. 999.9 and 1000.0000001 lie just beside it.
std::unique_ptr<Rig> Eirp()
{
    auto rig = std::make_unique<PageRig<EirpPage>>();
    Rig& r = *rig;
    // Around 1 kW EIRP, and gains and losses large enough to leave the carrier.
    const auto watts = With({"100", "1000", "999,9", "1000,0000001", "-1", "1E30", "1E36"});
    // A negative length turns a cable's loss into a gain, so -100000 drives the result up where
    // 100000 drives it down.
    const auto metres = With({"20", "-10", "100000", "-100000", "1E36"});
    // 380 dB is a factor of 1E38, still below 2^127 by itself but not after multiplying by 100 W;
    // 1000 dB is 1E100 and too large alone. A half-wave dipole has 2.15 dB over an isotropic
    // radiator, so ±2.15 can cancel against a change of reference.
    const auto gain = With({"10", "6", "2,5", "-2,15", "2,15", "380", "-380", "1000"});
    // The counts 14 and 9 stand the other way round than in CableLoss, where the first box has 9
    // items. They must fit the boxes here, not the order there.
    rig->page = std::make_unique<EirpPage>(EirpPage{.ComboBox3 = r.Choice("ComboBox3", 14, true),
                                                    .ComboBox4 = r.Choice("ComboBox4", 9, true),
                                                    .Edit2 = r.Entry("Edit2", watts),
                                                    .Edit3 = r.Entry("Edit3", metres),
                                                    .Edit4 = r.Entry("Edit4", gain),
                                                    .RadioGroup1 = r.Choice("RadioGroup1", 2, false),
                                                    .Label21 = r.Caption("Label21"),
                                                    .Label27 = r.Caption("Label27"),
                                                    .Label143 = r.Caption("Label143"),
                                                    .Label30 = r.Caption("Label30"),
                                                    .Label12 = r.Caption("Label12"),
                                                    .Label17 = r.Caption("Label17"),
                                                    .Label19 = r.Caption("Label19"),
                                                    .Label25 = r.Caption("Label25"),
                                                    .Label13 = r.Caption("Label13"),
                                                    .Label23 = r.Caption("Label23")});
    const EirpPage& page = *rig->page;
    r.Wire({"ComboBox3", "Edit2", "ComboBox4", "Edit3", "Edit4", "RadioGroup1"}, [&page] { ComboBox3Change(page); });
    return rig;
}

// Six separate calculations share this page. Each has its own entries and its own Wire call, so a
// change in one group does not run the others.
std::unique_ptr<Rig> Swr()
{
    auto rig = std::make_unique<PageRig<SwrPage>>();
    Rig& r = *rig;
    // Used for both voltages, so the pairs cover equal values, either one being larger, and a zero
    // on either side.
    const auto volts = With({"2", "10", "1,0000000000000000001", "0,99999999999999999999", "1E-38", "1E38"});
    // Serves Edit11, Edit12 and Edit16. The two neighbours of 50 differ from it by 1E-18, so they
    // look unequal as text but can be equal once stored.
    const auto ohms = With({"50", "100", "25", "75", "50,000000000000000001", "49,999999999999999999", "1E38"});
    // At a reflection of 1 the ratio (1 + r) / (1 - r) divides by zero, so the values crowd around
    // both signs of 1. For comparison, 0.5 gives 1.5 / 0.5 = 3.
    const auto reflection = With({"-1", "1,0000000001", "-1,0000000001", "0,5", "-0,5", "0,99999999999999999999",
                                  "-0,99999999999999999999", "1E-20"});
    // A standing wave ratio cannot be below 1, so 0.99999999 lies just outside the possible range
    // and 1.0000000000000000001 just inside.
    const auto ratio = With({"0,99999999", "1,0000000000000000001", "1,5", "2", "1E20", "1E38"});
    // With r = 10^(-dB/20), 6E-19 dB gives 1 - 6.9E-20, more than one step (2^-64) below 1 in a
    // 64-bit significand, while 1E-19 dB rounds to 1. At the other end 1000 dB is 1E-50, already
    // under 2^-128, and 98640 to 100000 dB run from 1E-4932 to 1E-5000, past the smallest extended
    // value.
    const auto returnLoss =
        With({"1E-20", "1E-18", "1E-19", "6E-19", "-1", "14", "1000", "98640", "98700", "100000", "0,0000000001"});
    // The page also takes the rig's dialogs, which were built on the same log as the entries and
    // captions.
    rig->page = std::make_unique<SwrPage>(SwrPage{.Edit9 = r.Entry("Edit9", volts),
                                                  .Edit10 = r.Entry("Edit10", volts),
                                                  .Label29 = r.Caption("Label29"),
                                                  .Label56 = r.Caption("Label56"),
                                                  .Label57 = r.Caption("Label57"),
                                                  .Edit11 = r.Entry("Edit11", ohms),
                                                  .Edit12 = r.Entry("Edit12", ohms),
                                                  .Label66 = r.Caption("Label66"),
                                                  .Label67 = r.Caption("Label67"),
                                                  .Label68 = r.Caption("Label68"),
                                                  .Edit13 = r.Entry("Edit13", reflection),
                                                  .Label73 = r.Caption("Label73"),
                                                  .Label96 = r.Caption("Label96"),
                                                  .Edit14 = r.Entry("Edit14", ratio),
                                                  .Label76 = r.Caption("Label76"),
                                                  .Label97 = r.Caption("Label97"),
                                                  .Edit15 = r.Entry("Edit15", ratio),
                                                  .Edit16 = r.Entry("Edit16", ohms),
                                                  .Label79 = r.Caption("Label79"),
                                                  .Label80 = r.Caption("Label80"),
                                                  .Edit17 = r.Entry("Edit17", returnLoss),
                                                  .Label86 = r.Caption("Label86"),
                                                  .Label87 = r.Caption("Label87"),
                                                  .dialogs = r.dialogs});
    const SwrPage& page = *rig->page;
    r.Wire({"Edit9", "Edit10"}, [&page] { Edit9Change(page); });
    r.Wire({"Edit11", "Edit12"}, [&page] { Edit11Change(page); });
    r.Wire({"Edit13"}, [&page] { Edit13Change(page); });
    r.Wire({"Edit14"}, [&page] { Edit14Change(page); });
    r.Wire({"Edit15", "Edit16"}, [&page] { Edit15Change(page); });
    r.Wire({"Edit17"}, [&page] { Edit17Change(page); });
    return rig;
}

// The voltages are chosen around 377 ohm: 377 V/m divided by it is 1 A/m, its neighbours fall on
// either side of that switch, and 0.377 V/m gives 1 mA/m. 1E-38 / 377 drops below 2^-128.
std::unique_ptr<Rig> Field()
{
    auto rig = std::make_unique<PageRig<FieldPage>>();
    Rig& r = *rig;
    // The milli-unit switch at 1, the wave impedance, the dB range ends.
    const auto vpm = With({"1000", "377", "376,99999999999", "377,0000000001", "0,377", "1E-38", "-1", "1E38"});
    // 0.00265252 is 1/377, which gives 1 V/m. The last two enclose the upper limit: 4.5E35 · 377 =
    // 1.697E38 still fits under 2^127, about 1.7014E38, and 4.6E35 · 377 = 1.734E38 does not.
    const auto apm = With({"0,0026525198938992042", "0,00265", "1E-38", "-1", "1E36", "4,6E35", "4,5E35"});
    // 20·log10(377) is about 51.53 dB, the distance between the two field levels. So 8.47 lands
    // next to 60 after the shift, and 51.5 next to 0.
    const auto db = With({"180", "180,1", "-60", "-60,1", "180,0000000001", "-59,999999", "51,5", "60", "40", "8,47"});
    rig->page = std::make_unique<FieldPage>(FieldPage{.Edit5 = r.Entry("Edit5", vpm),
                                                      .Label31 = r.Caption("Label31"),
                                                      .Label32 = r.Caption("Label32"),
                                                      .Label35 = r.Caption("Label35"),
                                                      .Label33 = r.Caption("Label33"),
                                                      .Edit6 = r.Entry("Edit6", apm),
                                                      .Label37 = r.Caption("Label37"),
                                                      .Label38 = r.Caption("Label38"),
                                                      .Label41 = r.Caption("Label41"),
                                                      .Label39 = r.Caption("Label39"),
                                                      .Edit7 = r.Entry("Edit7", db),
                                                      .Label43 = r.Caption("Label43"),
                                                      .Label46 = r.Caption("Label46"),
                                                      .Label44 = r.Caption("Label44"),
                                                      .Label47 = r.Caption("Label47"),
                                                      .Label45 = r.Caption("Label45"),
                                                      .Edit8 = r.Entry("Edit8", db),
                                                      .Label49 = r.Caption("Label49"),
                                                      .Label52 = r.Caption("Label52"),
                                                      .Label50 = r.Caption("Label50"),
                                                      .Label53 = r.Caption("Label53"),
                                                      .Label51 = r.Caption("Label51")});
    const FieldPage& page = *rig->page;
    r.Wire({"Edit5"}, [&page] { Edit5Change(page); });
    r.Wire({"Edit6"}, [&page] { Edit6Change(page); });
    r.Wire({"Edit7"}, [&page] { Edit7Change(page); });
    r.Wire({"Edit8"}, [&page] { Edit8Change(page); });
    return rig;
}

}  // namespace

// Holds the makers and not finished rigs, so reading the list builds no page, and each call of a
// maker gives a fresh rig with an empty history.
const std::vector<PageDriver>& Pages()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<PageDriver> kPages = {
        {"voltage", Voltage}, {"two-port", TwoPort}, {"dB", DbRatio}, {"dBm", Dbm},     {"dBuV", Dbuv},
        {"cable", CableLoss}, {"eirp", Eirp},        {"swr", Swr},    {"field", Field},
    };
    return kPages;
}

}  // namespace peg::differential
