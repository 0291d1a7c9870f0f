// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pages as a user meets them, written down by hand: each tab's
// form, caption and help context in tab order, and which inputs run which
// recalculation, with one result that recalculation always writes. The GUI
// tests hold the window, and the page tables the rest of the program reads,
// against this list.
#pragma once

#include <vector>

namespace peg::test {

struct HandRecalculation {
    const char* name;
    std::vector<const char*> inputs;
    const char* result;  // a label it fills for any valid input
};

struct HandPage {
    const char* form;
    const char* caption;
    int helpContext;
    std::vector<HandRecalculation> recalculations;
};

inline const std::vector<HandPage> kPageList = {
    {"TabSheet1", "U --> dBµV, W, dBm ", 5, {{"Edit18Change", {"Edit18", "Edit19", "RadioGroup2"}, "Label104"}}},
    {"TabSheet10", "U, P --> dB, dBµV, dBm", 6, {{"Edit20Change", {"Edit20", "Edit21", "RadioGroup3"}, "Label120"}}},
    {"TabSheet2", "dB --> 1:n (P, U)", 7, {{"Edit22Change", {"Edit22"}, "Label125"}}},
    {"TabSheet3", "dBm --> P, U", 8, {{"Edit23Change", {"Edit23"}, "Label130"}}},
    {"TabSheet4", "dBµV --> U, S-Wert", 9, {{"Edit24Change", {"Edit24", "RadioGroup4"}, "Label136"}}},
    {"TabSheet6", "Koaxialkabel", 10, {{"ComboBox1Change", {"ComboBox1", "ComboBox2", "Edit1"}, "Label6"}}},
    {"TabSheet7",
     "EIRP/ERP",
     11,
     {{"ComboBox3Change", {"ComboBox3", "ComboBox4", "Edit2", "Edit3", "Edit4", "RadioGroup1"}, "Label30"}}},
    {"TabSheet8",
     "SWR",
     12,
     {{"Edit9Change", {"Edit9", "Edit10"}, "Label29"},
      {"Edit11Change", {"Edit11", "Edit12"}, "Label66"},
      {"Edit13Change", {"Edit13"}, "Label73"},
      {"Edit14Change", {"Edit14"}, "Label76"},
      {"Edit15Change", {"Edit15", "Edit16"}, "Label79"},
      {"Edit17Change", {"Edit17"}, "Label86"}}},
    {"TabSheet9",
     "Feldstärke",
     13,
     {{"Edit5Change", {"Edit5"}, "Label31"},
      {"Edit6Change", {"Edit6"}, "Label37"},
      {"Edit7Change", {"Edit7"}, "Label43"},
      {"Edit8Change", {"Edit8"}, "Label49"}}},
};

}  // namespace peg::test
