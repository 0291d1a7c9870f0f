// SPDX-License-Identifier: GPL-3.0-or-later
// Every recalculation of the window against fake controls found by name, for
// the fuzz targets, the soak and the benchmarks. A page joins with its page
// struct's builder in support/window.h and one row here per recalculation.
#pragma once

#include "calc/cable/cable_table.h"
#include "support/window.h"

namespace peg::fuzz {

// The choices a control can report: -1 (none) to count - 1 for a list, 0 to
// count - 1 for a radio group, which always has a button chosen.
struct ChoiceRange {
    const char* name;
    int lowest;
    int count;
};
inline constexpr int kCables = static_cast<int>(CableTable::kCables.size());
inline constexpr int kFrequencies = static_cast<int>(CableTable::kFrequencies.size());
inline constexpr ChoiceRange kChoiceRanges[] = {
    {"RadioGroup1", 0, 2},           {"RadioGroup2", 0, 3},      {"RadioGroup3", 0, 2},
    {"RadioGroup4", 0, 2},           {"ComboBox1", -1, kCables}, {"ComboBox2", -1, kFrequencies},
    {"ComboBox3", -1, kFrequencies}, {"ComboBox4", -1, kCables},
};

using test::FakeWindow;

// One recalculation: its handler's name, and a run of it on a window's fakes.
struct Recalculation {
    const char* name;
    void (*run)(FakeWindow& w);
};

// Every recalculation of the window, in tab order.
inline constexpr Recalculation kRecalculations[] = {
    {"Edit18Change", [](FakeWindow& w) { Edit18Change(test::Voltage(w)); }},
    {"Edit20Change", [](FakeWindow& w) { Edit20Change(test::TwoPort(w)); }},
    {"Edit22Change", [](FakeWindow& w) { Edit22Change(test::DbRatio(w)); }},
    {"Edit23Change", [](FakeWindow& w) { Edit23Change(test::Dbm(w)); }},
    {"Edit24Change", [](FakeWindow& w) { Edit24Change(test::Dbuv(w)); }},
    {"ComboBox1Change", [](FakeWindow& w) { ComboBox1Change(test::CableLoss(w)); }},
    {"ComboBox3Change", [](FakeWindow& w) { ComboBox3Change(test::Eirp(w)); }},
    {"Edit9Change", [](FakeWindow& w) { Edit9Change(test::Swr(w)); }},
    {"Edit11Change", [](FakeWindow& w) { Edit11Change(test::Swr(w)); }},
    {"Edit13Change", [](FakeWindow& w) { Edit13Change(test::Swr(w)); }},
    {"Edit14Change", [](FakeWindow& w) { Edit14Change(test::Swr(w)); }},
    {"Edit15Change", [](FakeWindow& w) { Edit15Change(test::Swr(w)); }},
    {"Edit17Change", [](FakeWindow& w) { Edit17Change(test::Swr(w)); }},
    {"Edit5Change", [](FakeWindow& w) { Edit5Change(test::Field(w)); }},
    {"Edit6Change", [](FakeWindow& w) { Edit6Change(test::Field(w)); }},
    {"Edit7Change", [](FakeWindow& w) { Edit7Change(test::Field(w)); }},
    {"Edit8Change", [](FakeWindow& w) { Edit8Change(test::Field(w)); }},
};

}  // namespace peg::fuzz
