// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages.h"

#include "calc/cable/cable_loss.h"
#include "calc/cable/cable_table.h"
#include "calc/cable/eirp.h"
#include "calc/field/field.h"
#include "calc/levels/db_ratio.h"
#include "calc/levels/dbm.h"
#include "calc/levels/dbuv.h"
#include "calc/levels/two_port.h"
#include "calc/levels/voltage.h"
#include "calc/safety/safety_distance.h"
#include "calc/swr/swr.h"

namespace peg::cli {

namespace {

using Kind = Input::Kind;

// The rows of the table below.
Input Positional(std::string control, std::string metavar, std::string help)
{
    return {Kind::Entry, std::move(control), {}, std::move(metavar), std::move(help), -1, {}};
}
Input Option(std::string control, std::vector<std::string> options, std::string metavar, std::string help)
{
    return {Kind::Entry, std::move(control), std::move(options), std::move(metavar), std::move(help), -1, {}};
}
Input Flag(std::string control, std::vector<std::string> options, int button, std::string help)
{
    return {Kind::Radio, std::move(control), std::move(options), "", std::move(help), button, {}};
}
Input Item(std::string control, std::string metavar, std::string help, std::vector<std::string> items)
{
    return {Kind::List, std::move(control), {}, std::move(metavar), std::move(help), -1, std::move(items)};
}
// A list given by an option and its item.
Input ItemOption(std::string control, std::vector<std::string> options, std::string metavar, std::string help,
                 std::vector<std::string> items)
{
    return {Kind::List, std::move(control), std::move(options), std::move(metavar), std::move(help),
            -1,         std::move(items)};
}
Result Fixed(std::string control, std::string caption, std::string unit)
{
    return {std::move(control), std::move(caption), std::move(unit), "", ""};
}
// A result whose unit a recalculation writes into a label of its own.
Result Written(std::string control, std::string caption, std::string unitControl, std::string units)
{
    return {std::move(control), std::move(caption), "", std::move(unitControl), std::move(units)};
}

std::vector<std::string> CableNames()
{
    std::vector<std::string> names;
    names.reserve(CableTable::kCables.size());
    for (const CableType& cable : CableTable::kCables)
        names.emplace_back(cable.name);
    return names;
}

std::vector<std::string> Frequencies() { return {CableTable::kFrequencies.begin(), CableTable::kFrequencies.end()}; }

// Each page's controls with the texts the window starts with: entries empty
// but for the three resistances of 50 ohm, unit labels with their first unit,
// results empty, the first radio button chosen, no list item.

void BuildVoltage(Form& f)
{
    const auto& page = f.Keep(VoltagePage{.Edit18 = f.Edit("Edit18"),
                                          .Edit19 = f.Edit("Edit19", "50"),
                                          .RadioGroup2 = f.Radio("RadioGroup2"),
                                          .Label104 = f.Label("Label104"),
                                          .Label106 = f.Label("Label106"),
                                          .Label107 = f.Label("Label107", "W"),
                                          .Label108 = f.Label("Label108")});
    f.Wire({"Edit18", "Edit19", "RadioGroup2"}, [&page] { Edit18Change(page); });
}

void BuildTwoPort(Form& f)
{
    const auto& page = f.Keep(TwoPortPage{.Edit20 = f.Edit("Edit20"),
                                          .Edit21 = f.Edit("Edit21"),
                                          .RadioGroup3 = f.Radio("RadioGroup3"),
                                          .Label112 = f.Label("Label112", "W"),
                                          .Label117 = f.Label("Label117", "W"),
                                          .Label114 = f.Label("Label114", "dBm"),
                                          .Label119 = f.Label("Label119", "dBm"),
                                          .Label113 = f.Label("Label113"),
                                          .Label118 = f.Label("Label118"),
                                          .Label120 = f.Label("Label120")});
    f.Wire({"Edit20", "Edit21", "RadioGroup3"}, [&page] { Edit20Change(page); });
}

void BuildDbRatio(Form& f)
{
    const auto& page = f.Keep(
        DbRatioPage{.Edit22 = f.Edit("Edit22"), .Label125 = f.Label("Label125"), .Label126 = f.Label("Label126")});
    f.Wire({"Edit22"}, [&page] { Edit22Change(page); });
}

void BuildDbm(Form& f)
{
    const auto& page = f.Keep(DbmPage{.Edit23 = f.Edit("Edit23"),
                                      .Label130 = f.Label("Label130"),
                                      .Label131 = f.Label("Label131"),
                                      .Label132 = f.Label("Label132", "W"),
                                      .Label133 = f.Label("Label133", "V")});
    f.Wire({"Edit23"}, [&page] { Edit23Change(page); });
}

void BuildDbuv(Form& f)
{
    const auto& page = f.Keep(DbuvPage{.Edit24 = f.Edit("Edit24"),
                                       .RadioGroup4 = f.Radio("RadioGroup4"),
                                       .Label136 = f.Label("Label136"),
                                       .Label137 = f.Label("Label137", "V"),
                                       .Label150 = f.Label("Label150"),
                                       .Shape1 = f.Shape("Shape1"),
                                       .Shape2 = f.Shape("Shape2")});
    f.Wire({"Edit24", "RadioGroup4"}, [&page] { Edit24Change(page); });
}

void BuildCableLoss(Form& f)
{
    const auto& page = f.Keep(CableLossPage{.ComboBox1 = f.List("ComboBox1"),
                                            .ComboBox2 = f.List("ComboBox2"),
                                            .Edit1 = f.Edit("Edit1"),
                                            .Label139 = f.Label("Label139"),
                                            .Label140 = f.Label("Label140"),
                                            .Label6 = f.Label("Label6")});
    f.Wire({"ComboBox1", "ComboBox2", "Edit1"}, [&page] { ComboBox1Change(page); });
}

void BuildEirp(Form& f)
{
    const auto& page = f.Keep(EirpPage{.ComboBox3 = f.List("ComboBox3"),
                                       .ComboBox4 = f.List("ComboBox4"),
                                       .Edit2 = f.Edit("Edit2"),
                                       .Edit3 = f.Edit("Edit3"),
                                       .Edit4 = f.Edit("Edit4"),
                                       .RadioGroup1 = f.Radio("RadioGroup1"),
                                       .Label21 = f.Label("Label21"),
                                       .Label27 = f.Label("Label27"),
                                       .Label143 = f.Label("Label143", "W"),
                                       .Label30 = f.Label("Label30"),
                                       .Label12 = f.Label("Label12"),
                                       .Label17 = f.Label("Label17"),
                                       .Label19 = f.Label("Label19"),
                                       .Label25 = f.Label("Label25"),
                                       .Label13 = f.Label("Label13"),
                                       .Label23 = f.Label("Label23")});
    f.Wire({"ComboBox3", "Edit2", "ComboBox4", "Edit3", "Edit4", "RadioGroup1"}, [&page] { ComboBox3Change(page); });
}

void BuildSwr(Form& f)
{
    const auto& page = f.Keep(SwrPage{.Edit9 = f.Edit("Edit9"),
                                      .Edit10 = f.Edit("Edit10"),
                                      .Label29 = f.Label("Label29"),
                                      .Label56 = f.Label("Label56"),
                                      .Label57 = f.Label("Label57"),
                                      .Edit11 = f.Edit("Edit11"),
                                      .Edit12 = f.Edit("Edit12", "50"),
                                      .Label66 = f.Label("Label66"),
                                      .Label67 = f.Label("Label67"),
                                      .Label68 = f.Label("Label68"),
                                      .Edit13 = f.Edit("Edit13"),
                                      .Label73 = f.Label("Label73"),
                                      .Label96 = f.Label("Label96"),
                                      .Edit14 = f.Edit("Edit14"),
                                      .Label76 = f.Label("Label76"),
                                      .Label97 = f.Label("Label97"),
                                      .Edit15 = f.Edit("Edit15"),
                                      .Edit16 = f.Edit("Edit16", "50"),
                                      .Label79 = f.Label("Label79"),
                                      .Label80 = f.Label("Label80"),
                                      .Edit17 = f.Edit("Edit17"),
                                      .Label86 = f.Label("Label86"),
                                      .Label87 = f.Label("Label87"),
                                      .dialogs = f.Dialogs()});
    f.Wire({"Edit9", "Edit10"}, [&page] { Edit9Change(page); });
    f.Wire({"Edit11", "Edit12"}, [&page] { Edit11Change(page); });
    f.Wire({"Edit13"}, [&page] { Edit13Change(page); });
    f.Wire({"Edit14"}, [&page] { Edit14Change(page); });
    f.Wire({"Edit15", "Edit16"}, [&page] { Edit15Change(page); });
    f.Wire({"Edit17"}, [&page] { Edit17Change(page); });
}

void BuildField(Form& f)
{
    const auto& page = f.Keep(FieldPage{.Edit5 = f.Edit("Edit5"),
                                        .Label31 = f.Label("Label31"),
                                        .Label32 = f.Label("Label32"),
                                        .Label35 = f.Label("Label35", "A/m"),
                                        .Label33 = f.Label("Label33"),
                                        .Edit6 = f.Edit("Edit6"),
                                        .Label37 = f.Label("Label37"),
                                        .Label38 = f.Label("Label38"),
                                        .Label41 = f.Label("Label41", "V/m"),
                                        .Label39 = f.Label("Label39"),
                                        .Edit7 = f.Edit("Edit7"),
                                        .Label43 = f.Label("Label43"),
                                        .Label46 = f.Label("Label46", "V/m"),
                                        .Label44 = f.Label("Label44"),
                                        .Label47 = f.Label("Label47", "A/m"),
                                        .Label45 = f.Label("Label45"),
                                        .Edit8 = f.Edit("Edit8"),
                                        .Label49 = f.Label("Label49"),
                                        .Label52 = f.Label("Label52", "A/m"),
                                        .Label50 = f.Label("Label50"),
                                        .Label53 = f.Label("Label53", "V/m"),
                                        .Label51 = f.Label("Label51")});
    f.Wire({"Edit5"}, [&page] { Edit5Change(page); });
    f.Wire({"Edit6"}, [&page] { Edit6Change(page); });
    f.Wire({"Edit7"}, [&page] { Edit7Change(page); });
    f.Wire({"Edit8"}, [&page] { Edit8Change(page); });
}

void BuildSafety(Form& f)
{
    const auto& page = f.Keep(SafetyPage{.SafetyEdit1 = f.Edit("SafetyEdit1"),
                                         .SafetyComboBox1 = f.List("SafetyComboBox1"),
                                         .SafetyEdit2 = f.Edit("SafetyEdit2"),
                                         .SafetyComboBox2 = f.List("SafetyComboBox2"),
                                         .SafetyEdit3 = f.Edit("SafetyEdit3"),
                                         .SafetyEdit4 = f.Edit("SafetyEdit4"),
                                         .SafetyEdit5 = f.Edit("SafetyEdit5"),
                                         .SafetyRadioGroup1 = f.Radio("SafetyRadioGroup1"),
                                         .SafetyRadioGroup2 = f.Radio("SafetyRadioGroup2"),
                                         .SafetyEdit6 = f.Edit("SafetyEdit6", "1"),
                                         .SafetyEdit7 = f.Edit("SafetyEdit7", "1"),
                                         .SafetyLabel1 = f.Label("SafetyLabel1"),
                                         .SafetyLabel2 = f.Label("SafetyLabel2"),
                                         .SafetyLabel3 = f.Label("SafetyLabel3"),
                                         .SafetyLabel4 = f.Label("SafetyLabel4", "W"),
                                         .SafetyLabel5 = f.Label("SafetyLabel5"),
                                         .SafetyLabel6 = f.Label("SafetyLabel6"),
                                         .SafetyLabel7 = f.Label("SafetyLabel7"),
                                         .SafetyLabel8 = f.Label("SafetyLabel8"),
                                         .SafetyLabel9 = f.Label("SafetyLabel9"),
                                         .SafetyLabel10 = f.Label("SafetyLabel10"),
                                         .SafetyLabel11 = f.Label("SafetyLabel11"),
                                         .SafetyLabel12 = f.Label("SafetyLabel12"),
                                         .SafetyLabel13 = f.Label("SafetyLabel13"),
                                         .SafetyLabel14 = f.Label("SafetyLabel14"),
                                         .SafetyLabel15 = f.Label("SafetyLabel15"),
                                         .SafetyLabel16 = f.Label("SafetyLabel16"),
                                         .SafetyLabel17 = f.Label("SafetyLabel17"),
                                         .SafetyLabel18 = f.Label("SafetyLabel18")});
    f.Wire({"SafetyComboBox1"}, [&page] { SafetyComboBox1Change(page); });
    f.Wire({"SafetyEdit1", "SafetyEdit2", "SafetyComboBox2", "SafetyEdit3", "SafetyEdit4", "SafetyEdit5",
            "SafetyRadioGroup1", "SafetyRadioGroup2", "SafetyEdit6", "SafetyEdit7"},
           [&page] { SafetyEdit1Change(page); });
}

std::vector<Page> MakePages()
{
    const std::vector<std::string> cables = CableNames();
    const std::vector<std::string> frequencies = Frequencies();
    return {
        {.names = {"spannung", "voltage"},
         .tab = "U --> dBµV, W, dBm ",
         .summary = "Sinusspannung in dBµV, Leistung und dBm an einem Widerstand",
         .inputs = {Positional("Edit18", "U", "Spannung in V"),
                    Flag("RadioGroup2", {"--uss", "--pp"}, 0, "U ist Spitze-Spitze (so startet die Karte)"),
                    Flag("RadioGroup2", {"--us", "--peak"}, 1, "U ist der Spitzenwert"),
                    Flag("RadioGroup2", {"--ueff", "--rms"}, 2, "U ist der Effektivwert"),
                    Option("Edit19", {"--ohm", "--widerstand"}, "R", "Widerstand in Ohm (die Karte: 50)")},
         .keyboardOrder = {"Edit18", "RadioGroup2", "Edit19"},
         .groups = {{{"Edit18", "RadioGroup2", "Edit19"},
                     {Fixed("Label104", "Spannungspegel", "dBµV"),
                      Written("Label106", "Leistung", "Label107", "kW, W, mW, µW, nW oder pW"),
                      Fixed("Label108", "Leistungspegel", "dBm")}}},
         .build = BuildVoltage,
         .notes = ""},
        {.names = {"vierpol", "twoport"},
         .tab = "U, P --> dB, dBµV, dBm",
         .summary = "Verstärkung oder Dämpfung eines Vierpols, Pegel an Ein- und Ausgang",
         .inputs = {Flag("RadioGroup3", {"--leistung", "--power"}, 0,
                         "Werte sind Leistungen in W (so startet die Karte)"),
                    Flag("RadioGroup3", {"--spannung", "--voltage"}, 1, "Werte sind Spannungen in V"),
                    Option("Edit21", {"--eingang", "--in"}, "WERT", "Wert am Eingang, in W oder V"),
                    Option("Edit20", {"--ausgang", "--out"}, "WERT", "Wert am Ausgang, in W oder V")},
         .keyboardOrder = {"RadioGroup3", "Edit21", "Edit20"},
         .groups = {{{"RadioGroup3", "Edit21", "Edit20"},
                     {Written("Label118", "Eingang", "Label114", "dBm oder dBµV"), Fixed("Label120", "a", "dB"),
                      Written("Label113", "Ausgang", "Label119", "dBm oder dBµV")}}},
         .build = BuildTwoPort,
         .notes = ""},
        {.names = {"db", "ratio"},
         .tab = "dB --> 1:n (P, U)",
         .summary = "dB als Leistungs- und Spannungsverhältnis 1:n",
         .inputs = {Positional("Edit22", "DB", "Pegelunterschied in dB (-120 ... 120)")},
         .keyboardOrder = {"Edit22"},
         .groups = {{{"Edit22"},
                     {Fixed("Label125", "Leistungsverhältnis", ""), Fixed("Label126", "Spannungsverhältnis", "")}}},
         .build = BuildDbRatio,
         .notes = "Die Verhältnisse sind das n in 1:n, mit dem Dezimaltrennzeichen des Laufs (Punkt, mit --komma "
                  "Komma) wie im Fenster das des Systems."},
        {.names = {"dbm"},
         .tab = "dBm --> P, U",
         .summary = "dBm als Leistung und als Spannung an 50 Ohm",
         .inputs = {Positional("Edit23", "DBM", "Pegel in dBm (-130 ... 90)")},
         .keyboardOrder = {"Edit23"},
         .groups = {{{"Edit23"},
                     {Written("Label130", "Leistung", "Label132",
                              "kW, W, mW, µW, nW oder pW; außerhalb des Bereichs „> 1 Megawatt“ oder „<< 1 Picowatt“"),
                      Written("Label131", "Spannung an 50 Ohm", "Label133",
                              "kV, V, mV oder µV; außerhalb des Bereichs kV oder nV")}}},
         .build = BuildDbm,
         .notes = ""},
        {.names = {"dbuv", "dbµv"},
         .tab = "dBµV --> U, S-Wert",
         .summary = "dBµV als Spannung, mit S-Meter",
         .inputs = {Positional("Edit24", "DBUV", "Pegel in dBµV (-80 ... 180)"),
                    Flag("RadioGroup4", {"--hf"}, 0, "S-Meter für HF, S9 = 50 µV (so startet die Karte)"),
                    Flag("RadioGroup4", {"--vhf"}, 1, "S-Meter ab VHF, S9 = 5 µV")},
         .keyboardOrder = {"Edit24", "RadioGroup4"},
         .groups = {{{"Edit24", "RadioGroup4"},
                     {Written("Label136", "Spannung", "Label137",
                              "V, mV, µV oder nV; außerhalb des Bereichs „> 1 kV“ oder „< 0.1 nV“"),
                      Fixed("Shape1", "S-Meter bis S9", "px"), Fixed("Shape2", "S-Meter über S9", "px"),
                      Fixed("Label150", "S-Meter", "")}}},
         .build = BuildDbuv,
         .notes = "Das S-Meter sind zwei Balken: der grüne wächst um 30 px je S-Stufe von S0 bis S9 (270 px), der rote "
                  "um 3 px je dB über S9 bis S9 +60 dB (180 px); darüber steht „over“."},
        {.names = {"kabel", "cable"},
         .tab = "Koaxialkabel",
         .summary = "Dämpfung eines Koaxialkabels nach Typ, Frequenz und Länge",
         .inputs = {Item("ComboBox1", "KABEL", "Kabeltyp", cables),
                    Item("ComboBox2", "MHZ", "Frequenz in MHz", frequencies),
                    Option("Edit1", {"--laenge", "--länge", "--length"}, "L", "Länge in m")},
         .keyboardOrder = {"ComboBox1", "ComboBox2", "Edit1"},
         .groups = {{{"ComboBox1", "ComboBox2", "Edit1"},
                     {Fixed("Label6", "Dämpfung", "dB"), Fixed("Label139", "v", ""),
                      Fixed("Label140", "Kapazität", "pF/m")}}},
         .build = BuildCableLoss,
         .notes = ""},
        {.names = {"eirp", "erp"},
         .tab = "EIRP/ERP",
         .summary = "EIRP, ERP und Pegelkette von Sender, Kabel und Antenne",
         .inputs = {Item("ComboBox4", "KABEL", "Kabeltyp", cables),
                    Item("ComboBox3", "MHZ", "Frequenz in MHz", frequencies),
                    Option("Edit2", {"--watt", "--leistung", "--power"}, "P", "Senderleistung in W"),
                    Option("Edit3", {"--laenge", "--länge", "--length"}, "L", "Kabellänge in m"),
                    Option("Edit4", {"--gewinn", "--gain"}, "G", "Antennengewinn in dBd oder dBi"),
                    Flag("RadioGroup1", {"--dbd"}, 0, "G ist in dBd (so startet die Karte)"),
                    Flag("RadioGroup1", {"--dbi"}, 1, "G ist in dBi")},
         .keyboardOrder = {"ComboBox3", "Edit2", "ComboBox4", "Edit3", "Edit4", "RadioGroup1"},
         .groups = {{{"ComboBox3", "Edit2", "ComboBox4", "Edit3", "Edit4", "RadioGroup1"},
                     {Fixed("Label21", "Kabeldämpfung", "dB"), Fixed("Label27", "Antennengewinn", "dBi"),
                      Written("Label30", "EIRP", "Label143", "W oder kW"), Fixed("Label12", "Senderleistung", "W"),
                      Fixed("Label17", "Senderpegel", "dBm"), Fixed("Label13", "Leistung hinter dem Kabel", "W"),
                      Fixed("Label19", "Pegel hinter dem Kabel", "dBm"), Fixed("Label23", "ERP", "W"),
                      Fixed("Label25", "ERP-Pegel", "dBm")}}},
         .build = BuildEirp,
         .notes = "Mit --dbi zeigt das Antennengewinn-Feld den eingegebenen Text selbst."},
        {.names = {"swr", "swv"},
         .tab = "SWR",
         .summary = "Stehwellenverhältnis s, Reflexionsfaktor r, Rückflußdämpfung a",
         .inputs = {Option("Edit9", {"--uv", "--vorlauf", "--fwd"}, "UV", "Vorlaufspannung (Einheit wie Ur)"),
                    Option("Edit10", {"--ur", "--ruecklauf", "--rücklauf", "--rev"}, "UR", "Rücklaufspannung"),
                    Option("Edit11", {"--last", "--load"}, "R", "Lastwiderstand (Einheit wie ZL)"),
                    Option("Edit12", {"--zl", "--z0"}, "ZL", "Wellenwiderstand zu --last (die Karte: 50)"),
                    Option("Edit15", {"--s-lasten", "--s-loads"}, "S", "s, zu dem die Lasten R1 und R2 gesucht sind"),
                    Option("Edit16", {"--zl-lasten", "--z0-loads"}, "ZL",
                           "Wellenwiderstand zu --s-lasten (die Karte: 50)"),
                    Option("Edit13", {"--r", "--refl"}, "R", "Reflexionsfaktor r (-1 ... 0 ... +1)"),
                    Option("Edit14", {"--s", "--vswr"}, "S", "Stehwellenverhältnis s (1 ...)"),
                    Option("Edit17", {"--a", "--rl"}, "A", "Rückflußdämpfung a in dB (0 ...)")},
         .keyboardOrder = {"Edit9", "Edit10", "Edit11", "Edit12", "Edit15", "Edit16", "Edit13", "Edit14", "Edit17"},
         .groups =
             {{{"Edit9", "Edit10"},
               {Fixed("Label29", "s aus U", ""), Fixed("Label56", "r aus U", ""), Fixed("Label57", "a aus U", "dB")}},
              {{"Edit11", "Edit12"},
               {Fixed("Label66", "s aus R", ""), Fixed("Label67", "r aus R", ""), Fixed("Label68", "a aus R", "dB")}},
              {{"Edit15", "Edit16"}, {Fixed("Label79", "R1", ""), Fixed("Label80", "R2", "")}},
              {{"Edit13"}, {Fixed("Label73", "s aus r", ""), Fixed("Label96", "a aus r", "dB")}},
              {{"Edit14"}, {Fixed("Label76", "r aus s", ""), Fixed("Label97", "a aus s", "dB")}},
              {{"Edit17"}, {Fixed("Label86", "s aus a", ""), Fixed("Label87", "r aus a", "")}}},
         .build = BuildSwr,
         .notes =
             "Jede der sechs Gruppen der Karte rechnet für sich; gezeigt werden die Gruppen, zu denen eine Eingabe "
             "angegeben ist, in der Reihenfolge der Karte. Ein s unter 1, ein r außerhalb -1 ... 1 und ein negatives a "
             "bringen die Warnung des Fensters, das dann sein Eingabefeld leert (Rückgabewert 2)."},
        {.names = {"feld", "field"},
         .tab = "Feldstärke",
         .summary = "Feldstärke im Fernfeld: V/m, A/m, dBV/m und dBmA/m",
         .inputs = {Option("Edit5", {"--vm"}, "E", "elektrische Feldstärke in V/m"),
                    Option("Edit6", {"--am"}, "H", "magnetische Feldstärke in A/m"),
                    Option("Edit7", {"--dbvm"}, "E", "elektrische Feldstärke in dBV/m (-60 ... 180)"),
                    Option("Edit8", {"--dbmam"}, "H", "magnetische Feldstärke in dBmA/m (-60 ... 180)")},
         .keyboardOrder = {"Edit5", "Edit6", "Edit7", "Edit8"},
         .groups =
             {{{"Edit5"},
               {Fixed("Label31", "E aus V/m", "dBV/m"), Written("Label32", "H aus V/m", "Label35", "A/m oder mA/m"),
                Fixed("Label33", "H aus V/m", "dBmA/m")}},
              {{"Edit6"},
               {Fixed("Label37", "H aus A/m", "dBmA/m"), Written("Label38", "E aus A/m", "Label41", "V/m oder mV/m"),
                Fixed("Label39", "E aus A/m", "dBV/m")}},
              {{"Edit7"},
               {Written("Label43", "E aus dBV/m", "Label46", "V/m oder mV/m"),
                Written("Label44", "H aus dBV/m", "Label47", "A/m oder mA/m"),
                Fixed("Label45", "H aus dBV/m", "dBmA/m")}},
              {{"Edit8"},
               {Written("Label49", "H aus dBmA/m", "Label52", "A/m oder mA/m"),
                Written("Label50", "E aus dBmA/m", "Label53", "V/m oder mV/m"),
                Fixed("Label51", "E aus dBmA/m", "dBV/m")}}},
         .build = BuildField,
         .notes = "Jede der vier Gruppen der Karte rechnet für sich; gezeigt werden die Gruppen, zu denen eine Eingabe "
                  "angegeben ist. Die Einheiten V/m und A/m wechseln unter 1 auf mV/m und mA/m."},
        // The window of the menu Extras, not a tab page.
        {.names = {"abstand", "bemfv", "safety"},
         .tab = "Sicherheitsabstand (BEMFV)",
         .summary = "Sicherheitsabstand einer Antenne im Fernfeld nach BEMFV, Grenzwerte der 26. BImSchV",
         .inputs = {Positional("SafetyEdit1", "MHZ", "Frequenz in MHz"),
                    Option("SafetyEdit2", {"--watt", "--leistung", "--power"}, "P", "Senderleistung in W (PEP)"),
                    ItemOption("SafetyComboBox2", {"--kabel", "--cable"}, "KABEL",
                               "Kabeltyp; seine Dämpfung gilt, wenn die Kabeltabelle die Frequenz hat", cables),
                    Option("SafetyEdit3", {"--laenge", "--länge", "--length"}, "L", "Kabellänge in m"),
                    Option("SafetyEdit4", {"--daempfung", "--dämpfung", "--loss"}, "A",
                           "Kabeldämpfung in dB, wo die Tabelle nicht gilt"),
                    Option("SafetyEdit5", {"--gewinn", "--gain"}, "G", "Antennengewinn in dBd oder dBi"),
                    Flag("SafetyRadioGroup1", {"--dbd"}, 0, "G ist in dBd (so startet das Fenster)"),
                    Flag("SafetyRadioGroup1", {"--dbi"}, 1, "G ist in dBi"),
                    Flag("SafetyRadioGroup2", {"--din"}, 0,
                         "Betriebsartfaktor 1,0 nach DIN VDE 0848-1 (so startet das Fenster)"),
                    Flag("SafetyRadioGroup2", {"--cw-ssb"}, 1,
                         "Betriebsartfaktor 0,5 für CW und SSB (DKE K 764, 2012)"),
                    Flag("SafetyRadioGroup2", {"--eigen", "--own"}, 2, "Betriebsartfaktor aus --faktor"),
                    Option("SafetyEdit6", {"--faktor", "--factor"}, "F",
                           "eigener Betriebsartfaktor 0 ... 1 (mit --eigen)"),
                    Option("SafetyEdit7", {"--zeit", "--time"}, "T",
                           "Zeitfaktor: Sendeanteil in 6 Minuten, 0 ... 1 (ohne Angabe 1)")},
         .keyboardOrder = {"SafetyEdit1", "SafetyEdit2", "SafetyComboBox2", "SafetyEdit3", "SafetyEdit4", "SafetyEdit5",
                           "SafetyRadioGroup1", "SafetyRadioGroup2", "SafetyEdit6", "SafetyEdit7"},
         .groups = {{{"SafetyEdit1", "SafetyEdit2", "SafetyComboBox2", "SafetyEdit3", "SafetyEdit4", "SafetyEdit5",
                      "SafetyRadioGroup1", "SafetyRadioGroup2", "SafetyEdit6", "SafetyEdit7"},
                     {Fixed("SafetyLabel1", "Kabeldämpfung", "dB"), Fixed("SafetyLabel2", "Dämpfung", ""),
                      Fixed("SafetyLabel3", "Antennengewinn", "dBi"),
                      Written("SafetyLabel5", "EIRP (Spitze)", "SafetyLabel4", "W oder kW"),
                      Fixed("SafetyLabel6", "ERP (Spitze)", "W"), Fixed("SafetyLabel7", "EIRP gemittelt", "W"),
                      Fixed("SafetyLabel8", "ERP gemittelt", "W"), Fixed("SafetyLabel9", "E in V/m, Anhang 1b", ""),
                      Fixed("SafetyLabel10", "H in A/m, Anhang 1b", ""),
                      Fixed("SafetyLabel11", "E in V/m, Anhang 1a", ""),
                      Fixed("SafetyLabel12", "H in A/m, Anhang 1a", ""), Fixed("SafetyLabel13", "Abstand für E", "m"),
                      Fixed("SafetyLabel14", "Abstand für H", "m"), Fixed("SafetyLabel15", "Sicherheitsabstand", "m"),
                      Fixed("SafetyLabel16", "Nahfeldgrenze λ/(2π)", "m"), Fixed("SafetyLabel17", "Nahfeld", ""),
                      Fixed("SafetyLabel18", "Anzeige nach § 9 BEMFV", "")}}},
         .build = BuildSafety,
         .notes = "Das Fenster „Sicherheitsabstand (BEMFV)“ im Menü Extras. Grenzwerte der 26. BImSchV, Anhang 1b "
                  "(gemittelt über 6 Minuten, mit der EIRP mal Betriebsart- und Zeitfaktor) und von 0,1 bis 10 MHz "
                  "Anhang 1a (mit der Spitzen-EIRP); Abstand d = Wurzel(30 Ohm · P) / E und "
                  "Wurzel(30 Ohm · P) / (377 Ohm · H). Die Fernfeldformel gilt nicht im reaktiven Nahfeld; "
                  "für die Anzeigepflicht zählt die Summe aller Antennen am Standort."},
    };
}

}  // namespace

const std::vector<Page>& Pages()
{
    static const std::vector<Page> kPages = MakePages();
    return kPages;
}

const Page* FindPage(std::string_view name)
{
    for (const Page& page : Pages())
        for (const std::string& alias : page.names)
            if (alias == name)
                return &page;
    return nullptr;
}

}  // namespace peg::cli
