// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the whole window as fakes found by name, and each page's
// struct built from them: one rig for the calculator tests, the fuzz
// targets, the soak and the benchmarks.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "calc/cable/cable_loss.h"
#include "calc/cable/eirp.h"
#include "calc/field/field.h"
#include "calc/levels/db_ratio.h"
#include "calc/levels/dbm.h"
#include "calc/levels/dbuv.h"
#include "calc/levels/two_port.h"
#include "calc/levels/voltage.h"
#include "calc/safety/safety_distance.h"
#include "calc/swr/swr.h"
#include "support/fakes.h"

namespace peg::test {

// The controls of the whole window as fakes, made on first use by name; all
// writes go into one log, in order.
class FakeWindow {
public:
    WriteLog log;
    FakeDialogs dialogs{log};

    FakeEntry& Edit(const std::string& name) { return Make(entries_, name, log); }
    FakeChoice& Pick(const std::string& name) { return Make(choices_, name); }
    FakeCaption& Label(const std::string& name) { return Make(captions_, name, log); }
    FakeBar& Shape(const std::string& name) { return Make(bars_, name, log); }

    const auto& Entries() const { return entries_; }
    const auto& Choices() const { return choices_; }
    const auto& Captions() const { return captions_; }
    const auto& Bars() const { return bars_; }

private:
    template <class Fake, class... Args>
    static Fake& Make(std::map<std::string, std::unique_ptr<Fake>>& fakes, const std::string& name, Args&... args)
    {
        auto& fake = fakes[name];
        if (!fake) {
            if constexpr (sizeof...(Args) == 0)
                fake = std::make_unique<Fake>();
            else
                fake = std::make_unique<Fake>(name, args...);
        }
        return *fake;
    }
    std::map<std::string, std::unique_ptr<FakeEntry>> entries_;
    std::map<std::string, std::unique_ptr<FakeChoice>> choices_;
    std::map<std::string, std::unique_ptr<FakeCaption>> captions_;
    std::map<std::string, std::unique_ptr<FakeBar>> bars_;
};

// The page structs over a window's fakes, members in declaration order.
inline VoltagePage Voltage(FakeWindow& w)
{
    return {.Edit18 = w.Edit("Edit18"),
            .Edit19 = w.Edit("Edit19"),
            .RadioGroup2 = w.Pick("RadioGroup2"),
            .Label104 = w.Label("Label104"),
            .Label106 = w.Label("Label106"),
            .Label107 = w.Label("Label107"),
            .Label108 = w.Label("Label108")};
}

inline TwoPortPage TwoPort(FakeWindow& w)
{
    return {.Edit20 = w.Edit("Edit20"),
            .Edit21 = w.Edit("Edit21"),
            .RadioGroup3 = w.Pick("RadioGroup3"),
            .Label112 = w.Label("Label112"),
            .Label117 = w.Label("Label117"),
            .Label114 = w.Label("Label114"),
            .Label119 = w.Label("Label119"),
            .Label113 = w.Label("Label113"),
            .Label118 = w.Label("Label118"),
            .Label120 = w.Label("Label120")};
}

inline DbRatioPage DbRatio(FakeWindow& w)
{
    return {.Edit22 = w.Edit("Edit22"), .Label125 = w.Label("Label125"), .Label126 = w.Label("Label126")};
}

inline DbmPage Dbm(FakeWindow& w)
{
    return {.Edit23 = w.Edit("Edit23"),
            .Label130 = w.Label("Label130"),
            .Label131 = w.Label("Label131"),
            .Label132 = w.Label("Label132"),
            .Label133 = w.Label("Label133")};
}

inline DbuvPage Dbuv(FakeWindow& w)
{
    return {.Edit24 = w.Edit("Edit24"),
            .RadioGroup4 = w.Pick("RadioGroup4"),
            .Label136 = w.Label("Label136"),
            .Label137 = w.Label("Label137"),
            .Label150 = w.Label("Label150"),
            .Shape1 = w.Shape("Shape1"),
            .Shape2 = w.Shape("Shape2")};
}

inline CableLossPage CableLoss(FakeWindow& w)
{
    return {.ComboBox1 = w.Pick("ComboBox1"),
            .ComboBox2 = w.Pick("ComboBox2"),
            .Edit1 = w.Edit("Edit1"),
            .Label139 = w.Label("Label139"),
            .Label140 = w.Label("Label140"),
            .Label6 = w.Label("Label6")};
}

inline EirpPage Eirp(FakeWindow& w)
{
    return {.ComboBox3 = w.Pick("ComboBox3"),
            .ComboBox4 = w.Pick("ComboBox4"),
            .Edit2 = w.Edit("Edit2"),
            .Edit3 = w.Edit("Edit3"),
            .Edit4 = w.Edit("Edit4"),
            .RadioGroup1 = w.Pick("RadioGroup1"),
            .Label21 = w.Label("Label21"),
            .Label27 = w.Label("Label27"),
            .Label143 = w.Label("Label143"),
            .Label30 = w.Label("Label30"),
            .Label12 = w.Label("Label12"),
            .Label17 = w.Label("Label17"),
            .Label19 = w.Label("Label19"),
            .Label25 = w.Label("Label25"),
            .Label13 = w.Label("Label13"),
            .Label23 = w.Label("Label23")};
}

inline SwrPage Swr(FakeWindow& w)
{
    return {.Edit9 = w.Edit("Edit9"),
            .Edit10 = w.Edit("Edit10"),
            .Label29 = w.Label("Label29"),
            .Label56 = w.Label("Label56"),
            .Label57 = w.Label("Label57"),
            .Edit11 = w.Edit("Edit11"),
            .Edit12 = w.Edit("Edit12"),
            .Label66 = w.Label("Label66"),
            .Label67 = w.Label("Label67"),
            .Label68 = w.Label("Label68"),
            .Edit13 = w.Edit("Edit13"),
            .Label73 = w.Label("Label73"),
            .Label96 = w.Label("Label96"),
            .Edit14 = w.Edit("Edit14"),
            .Label76 = w.Label("Label76"),
            .Label97 = w.Label("Label97"),
            .Edit15 = w.Edit("Edit15"),
            .Edit16 = w.Edit("Edit16"),
            .Label79 = w.Label("Label79"),
            .Label80 = w.Label("Label80"),
            .Edit17 = w.Edit("Edit17"),
            .Label86 = w.Label("Label86"),
            .Label87 = w.Label("Label87"),
            .dialogs = w.dialogs};
}

inline FieldPage Field(FakeWindow& w)
{
    return {.Edit5 = w.Edit("Edit5"),
            .Label31 = w.Label("Label31"),
            .Label32 = w.Label("Label32"),
            .Label35 = w.Label("Label35"),
            .Label33 = w.Label("Label33"),
            .Edit6 = w.Edit("Edit6"),
            .Label37 = w.Label("Label37"),
            .Label38 = w.Label("Label38"),
            .Label41 = w.Label("Label41"),
            .Label39 = w.Label("Label39"),
            .Edit7 = w.Edit("Edit7"),
            .Label43 = w.Label("Label43"),
            .Label46 = w.Label("Label46"),
            .Label44 = w.Label("Label44"),
            .Label47 = w.Label("Label47"),
            .Label45 = w.Label("Label45"),
            .Edit8 = w.Edit("Edit8"),
            .Label49 = w.Label("Label49"),
            .Label52 = w.Label("Label52"),
            .Label50 = w.Label("Label50"),
            .Label53 = w.Label("Label53"),
            .Label51 = w.Label("Label51")};
}

inline SafetyPage Safety(FakeWindow& w)
{
    return {.SafetyEdit1 = w.Edit("SafetyEdit1"),
            .SafetyComboBox1 = w.Pick("SafetyComboBox1"),
            .SafetyEdit2 = w.Edit("SafetyEdit2"),
            .SafetyComboBox2 = w.Pick("SafetyComboBox2"),
            .SafetyEdit3 = w.Edit("SafetyEdit3"),
            .SafetyEdit4 = w.Edit("SafetyEdit4"),
            .SafetyEdit5 = w.Edit("SafetyEdit5"),
            .SafetyRadioGroup1 = w.Pick("SafetyRadioGroup1"),
            .SafetyRadioGroup2 = w.Pick("SafetyRadioGroup2"),
            .SafetyEdit6 = w.Edit("SafetyEdit6"),
            .SafetyEdit7 = w.Edit("SafetyEdit7"),
            .SafetyLabel1 = w.Label("SafetyLabel1"),
            .SafetyLabel2 = w.Label("SafetyLabel2"),
            .SafetyLabel3 = w.Label("SafetyLabel3"),
            .SafetyLabel4 = w.Label("SafetyLabel4"),
            .SafetyLabel5 = w.Label("SafetyLabel5"),
            .SafetyLabel6 = w.Label("SafetyLabel6"),
            .SafetyLabel7 = w.Label("SafetyLabel7"),
            .SafetyLabel8 = w.Label("SafetyLabel8"),
            .SafetyLabel9 = w.Label("SafetyLabel9"),
            .SafetyLabel10 = w.Label("SafetyLabel10"),
            .SafetyLabel11 = w.Label("SafetyLabel11"),
            .SafetyLabel12 = w.Label("SafetyLabel12"),
            .SafetyLabel13 = w.Label("SafetyLabel13"),
            .SafetyLabel14 = w.Label("SafetyLabel14"),
            .SafetyLabel15 = w.Label("SafetyLabel15"),
            .SafetyLabel16 = w.Label("SafetyLabel16"),
            .SafetyLabel17 = w.Label("SafetyLabel17"),
            .SafetyLabel18 = w.Label("SafetyLabel18")};
}

}  // namespace peg::test
