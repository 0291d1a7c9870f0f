// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pages and tool windows as a user meets them, written down by
// hand: each tab's form, caption and help context in tab order, then each
// window of the menu E&xtras; which inputs run which recalculation, with one
// result that recalculation always writes (directly, or through an entry it
// writes); and the order Tab walks the inputs. The GUI tests hold the window,
// and the registry the rest of the program reads, against this list.
#pragma once

#include <string_view>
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
    std::vector<const char*> keyboardOrder;
};

inline const std::vector<HandPage> kPageList = {
    {"TabSheet1",
     "U --> dBµV, W, dBm ",
     5,
     {{"Edit18Change", {"Edit18", "Edit19", "RadioGroup2"}, "Label104"}},
     {"Edit18", "RadioGroup2", "Edit19"}},
    {"TabSheet10",
     "U, P --> dB, dBµV, dBm",
     6,
     {{"Edit20Change", {"Edit20", "Edit21", "RadioGroup3"}, "Label120"}},
     {"RadioGroup3", "Edit21", "Edit20"}},
    {"TabSheet2", "dB --> 1:n (P, U)", 7, {{"Edit22Change", {"Edit22"}, "Label125"}}, {"Edit22"}},
    {"TabSheet3", "dBm --> P, U", 8, {{"Edit23Change", {"Edit23"}, "Label130"}}, {"Edit23"}},
    {"TabSheet4",
     "dBµV --> U, S-Wert",
     9,
     {{"Edit24Change", {"Edit24", "RadioGroup4"}, "Label136"}},
     {"Edit24", "RadioGroup4"}},
    {"TabSheet6",
     "Koaxialkabel",
     10,
     {{"ComboBox1Change", {"ComboBox1", "ComboBox2", "Edit1"}, "Label6"}},
     {"ComboBox1", "ComboBox2", "Edit1"}},
    {"TabSheet7",
     "EIRP/ERP",
     11,
     {{"ComboBox3Change", {"ComboBox3", "ComboBox4", "Edit2", "Edit3", "Edit4", "RadioGroup1"}, "Label30"}},
     {"ComboBox3", "Edit2", "ComboBox4", "Edit3", "Edit4", "RadioGroup1"}},
    {"TabSheet8",
     "SWR",
     12,
     {{"Edit9Change", {"Edit9", "Edit10"}, "Label29"},
      {"Edit11Change", {"Edit11", "Edit12"}, "Label66"},
      {"Edit13Change", {"Edit13"}, "Label73"},
      {"Edit14Change", {"Edit14"}, "Label76"},
      {"Edit15Change", {"Edit15", "Edit16"}, "Label79"},
      {"Edit17Change", {"Edit17"}, "Label86"}},
     {"Edit9", "Edit10", "Edit11", "Edit12", "Edit15", "Edit16", "Edit13", "Edit14", "Edit17"}},
    {"TabSheet9",
     "Feldstärke",
     13,
     {{"Edit5Change", {"Edit5"}, "Label31"},
      {"Edit6Change", {"Edit6"}, "Label37"},
      {"Edit7Change", {"Edit7"}, "Label43"},
      {"Edit8Change", {"Edit8"}, "Label49"}},
     {"Edit5", "Edit6", "Edit7", "Edit8"}},
    {"SafetyForm",
     "Sicherheitsabstand (BEMFV)",
     14,
     {{"SafetyComboBox1Change", {"SafetyComboBox1"}, "SafetyLabel15"},
      {"SafetyEdit1Change",
       {"SafetyEdit1", "SafetyEdit2", "SafetyComboBox2", "SafetyEdit3", "SafetyEdit4", "SafetyEdit5",
        "SafetyRadioGroup1", "SafetyRadioGroup2", "SafetyEdit6", "SafetyEdit7"},
       "SafetyLabel15"}},
     {"SafetyComboBox1", "SafetyEdit1", "SafetyEdit2", "SafetyComboBox2", "SafetyEdit3", "SafetyEdit4", "SafetyEdit5",
      "SafetyRadioGroup1", "SafetyRadioGroup2", "SafetyEdit6", "SafetyEdit7"}},
    {"LossForm",
     "Kabeldämpfung",
     15,
     {{"LossComboBox2Change", {"LossComboBox2"}, "LossLabel5"},
      {"LossEdit1Change",
       {"LossComboBox1", "LossEdit1", "LossEdit2", "LossEdit3", "LossEdit4", "LossRadioGroup1"},
       "LossLabel5"}},
     {"LossComboBox1", "LossEdit1", "LossComboBox2", "LossEdit2", "LossEdit3", "LossEdit4", "LossRadioGroup1"}},
    {"StationForm",
     "Station (BEMFV)",
     16,
     {{"StationEdit1Change",
       {"StationEdit1",     "StationComboBox1", "StationEdit2",  "StationComboBox2",   "StationEdit3",
        "StationEdit4",     "StationEdit5",     "StationEdit6",  "StationRadioGroup1", "StationRadioGroup2",
        "StationEdit7",     "StationEdit8",     "StationEdit9",  "StationEdit10",      "StationComboBox3",
        "StationComboBox4", "StationEdit11",    "StationEdit12", "StationEdit13",      "StationEdit14",
        "StationEdit15",    "StationEdit16",    "StationEdit17", "StationEdit18",      "StationEdit19",
        "StationComboBox5", "StationEdit20",    "StationEdit21", "StationEdit22",      "StationEdit23"},
       "StationLabel15"}},
     {"StationEdit15",    "StationEdit16", "StationEdit17",    "StationEdit18",      "StationEdit19",
      "StationComboBox5", "StationEdit10", "StationComboBox3", "StationEdit6",       "StationRadioGroup1",
      "StationComboBox4", "StationEdit11", "StationEdit12",    "StationEdit13",      "StationEdit14",
      "StationComboBox1", "StationEdit1",  "StationEdit2",     "StationComboBox2",   "StationEdit3",
      "StationEdit4",     "StationEdit5",  "StationEdit9",     "StationRadioGroup2", "StationEdit7",
      "StationEdit8",     "StationEdit20", "StationEdit21",    "StationEdit22",      "StationEdit23"}},
};

// The tab pages of the list, the entries before its first window.
inline std::vector<HandPage> HandTabs()
{
    std::vector<HandPage> tabs;
    for (const HandPage& page : kPageList)
        if (std::string_view(page.form).starts_with("TabSheet"))
            tabs.push_back(page);
    return tabs;
}

}  // namespace peg::test
