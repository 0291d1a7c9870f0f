// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <span>
#include <stdexcept>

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
    // An entry with an empty option list: the value is given by itself, not after an option word.
    // The -1 fills the place where Flag puts its button index, and the last list stays empty
    // because only lists have items.
    return {Kind::Entry, std::move(control), {}, std::move(metavar), std::move(help), -1, {}};
}
Input Option(std::string control, std::vector<std::string> options, std::string metavar, std::string help)
{
    // The option words are synonyms for the same control, as --laenge, --länge and --length are
    // for a cable length. Apart from them the result equals that of Positional.
    return {Kind::Entry, std::move(control), std::move(options), std::move(metavar), std::move(help), -1, {}};
}
// One row stands for one button, so a radio group needs several rows with the same control name:
// RadioGroup2 has three, with buttons 0, 1 and 2. The index must match the button's position in
// the group. The metavar is empty because a flag takes no value.
Input Flag(std::string control, std::vector<std::string> options, int button, std::string help)
{
    return {Kind::Radio, std::move(control), std::move(options), "", std::move(help), button, {}};
}
// The list counterpart of Positional: no option words, but the items to choose from. The position
// of an item in the vector is its index in the list, so the order matters.
Input Item(std::string control, std::string metavar, std::string help, std::vector<std::string> items)
{
    return {Kind::List, std::move(control), {}, std::move(metavar), std::move(help), -1, std::move(items)};
}
// A list given by an option and its item.
Input ItemOption(std::string control, std::vector<std::string> options, std::string metavar, std::string help,
                 std::vector<std::string> items)
{
    // Differs from Item only in the option words. The safety page needs this for its cable, which
    // is named by --kabel and not by position.
    return {Kind::List, std::move(control), std::move(options), std::move(metavar), std::move(help),
            -1,         std::move(items)};
}

// A group of inputs with the results it brings, as the page's table has
// them: those labels, or all the page shows.
Group Shows(std::span<const PageResult> table, std::vector<std::string> inputs,
            std::initializer_list<std::string_view> labels = {})
{
    // The results start empty and are filled in the order of the wanted labels, not in the order
    // of the table.
    Group group{std::move(inputs), {}};
    std::vector<std::string_view> wanted(labels);
    // No labels given means the whole table in its own order. A page whose table serves several
    // groups, like the SWR page, names the labels of each group instead.
    if (wanted.empty())
        for (const PageResult& result : table)
            wanted.emplace_back(result.label);
    for (const std::string_view label : wanted) {
        // Labels are matched by exact text and the first hit counts, so a label should occur only
        // once in a table.
        const auto result =
            std::find_if(table.begin(), table.end(), [label](const PageResult& r) { return label == r.label; });
        // A misspelt label stops the building of the page list, so the mistake shows on the first
        // call of Pages() whichever page was asked for, instead of as a result missing from the
        // output.
        if (result == table.end())
            throw std::logic_error("no result " + std::string(label) + " in the page's table");
        // Caption and units come from the page's own table, so the row below names only the label
        // and the two cannot drift apart. unitControl is the label that holds the current unit,
        // for results whose unit can change.
        group.results.push_back(Result{.control = result->label,
                                       .caption = result->caption,
                                       .unit = result->unit,
                                       .unitControl = result->unitLabel,
                                       .units = result->units});
    }
    return group;
}

// Keeps the order of kCables, so the position of a name in the result equals the cable's index in
// the table. Sorting the names here would break that match.
std::vector<std::string> CableNames()
{
    std::vector<std::string> names;
    names.reserve(CableTable::kCables.size());
    for (const CableType& cable : CableTable::kCables)
        names.emplace_back(cable.name);
    return names;
}

// The braces hold an iterator pair, which gives one string for each entry of kFrequencies in table
// order. As with the cables, the position of a string is its index in the table.
std::vector<std::string> Frequencies() { return {CableTable::kFrequencies.begin(), CableTable::kFrequencies.end()}; }

// Each page's controls with the texts the window starts with: entries empty
// but for the three resistances of 50 ohm, unit labels with their first unit,
// results empty, the first radio button chosen, no list item.
class StartingControls : public ControlSource {
public:
    // Holds only a reference to the form. The controls handed out belong to the form and stay
    // where they are, so they outlast this object, which the builders keep on the stack.
    explicit StartingControls(Form& form) : form_(form) {}

    // Asking twice for the same name gives the same entry; the starting text takes effect only the
    // first time.
    Entry& EntryNamed(std::string_view name) override { return form_.Edit(std::string(name), Start(name)); }
    Choice& ChoiceNamed(std::string_view name) override
    {
        // The name alone decides the kind. "ComboBox1" and "SafetyComboBox2" become lists that
        // start with nothing chosen (-1), and "RadioGroup2" becomes a radio group that starts at
        // button 0. A list whose name lacks "ComboBox" would start with its first item chosen, and
        // choosing that item would then fire no event.
        return name.find("ComboBox") != std::string_view::npos ? form_.List(std::string(name))
                                                               : form_.Radio(std::string(name));
    }
    // Result captions are absent from the table in Start and so begin empty; unit captions get
    // their first unit there, such as "W" for Label107.
    Caption& CaptionNamed(std::string_view name) override { return form_.Label(std::string(name), Start(name)); }
    Bar& BarNamed(std::string_view name) override { return form_.Shape(std::string(name)); }
    Dialogs& Warnings() override { return form_.Dialogs(); }

private:
    static std::string Start(std::string_view name)
    {
        // Built on the first call and only read afterwards. SafetyEdit6 and SafetyEdit7 start at
        // "1", besides the resistances. These texts also decide what counts as a change: pasting
        // "50" into Edit19 of a new form runs nothing, while pasting "75" does.
        static const std::map<std::string_view, const char*> kStart = {
            {"Edit19", "50"},      {"Edit12", "50"},    {"Edit16", "50"},    {"Label107", "W"},    {"Label112", "W"},
            {"Label117", "W"},     {"Label114", "dBm"}, {"Label119", "dBm"}, {"Label132", "W"},    {"Label133", "V"},
            {"Label137", "V"},     {"Label143", "W"},   {"Label35", "A/m"},  {"Label41", "V/m"},   {"Label46", "V/m"},
            {"Label47", "A/m"},    {"Label52", "A/m"},  {"Label53", "V/m"},  {"SafetyEdit6", "1"}, {"SafetyEdit7", "1"},
            {"SafetyLabel4", "W"},
        };
        const auto start = kStart.find(name);
        // A name without an entry starts empty and raises no error, so a misspelt key above shows
        // only as a control that begins blank.
        return start != kStart.end() ? start->second : "";
    }

    Form& form_;
};

// A page of the window: its struct over the form's controls, wired from its table.
template <const PageTable& Table>
void BuildFromTable(Form& f)
{
    // The steps have a fixed order: building the page creates the controls in the form, and Wire
    // then finds them by name. Wiring first would end in a logic_error. The table is a template
    // argument, so each page gets a plain function that can be stored in its row without capturing
    // anything.
    StartingControls controls(f);
    // Keep moves what build returns into the form, and get() is called on that kept object. The
    // address therefore stays usable in the callbacks for as long as the form lives. It is an
    // untyped pointer because this function serves page structs of different types.
    const void* page = f.Keep(Table.build(controls)).get();
    // One input may belong to several recalculations. Its callbacks then run in the order of this
    // loop, which is the order of the table.
    for (const Recalculation& recalculation : Table.recalculations) {
        std::vector<std::string_view> inputs;
        // The views are needed only until Wire returns, because Wire uses the names just to look
        // up the controls.
        for (const PageInput& input : recalculation.Inputs())
            inputs.emplace_back(input.name);
        // run and page are captured by value since the callback outlives this function. The form
        // owns both the callback and the page, so neither is left without the other.
        f.Wire(inputs, [run = recalculation.run, page] { run(page); });
    }
}

// The safety window, wired as the window wires it.
void BuildSafety(Form& f)
{
    // Follows the same order as BuildFromTable, build first and wire second, but with the two
    // handlers and their inputs written out.
    StartingControls controls(f);
    // page refers to the object kept in the form. Capturing it by reference in the callbacks below
    // binds that object, not this local name, so they stay valid after the function returns.
    const auto& page = f.Keep(Build<SafetyPage>(controls));
    // This list has a handler of its own and appears in neither the inputs nor the groups of the
    // page's row.
    f.Wire({"SafetyComboBox1"}, [&page] { SafetyComboBox1Change(page); });
    // These ten inputs share one recalculation, so pasting several values runs it after each one
    // that changes. The same ten names form the keyboard order and the group of the page's row. An
    // input left out here would take its value without recalculating anything.
    f.Wire({"SafetyEdit1", "SafetyEdit2", "SafetyComboBox2", "SafetyEdit3", "SafetyEdit4", "SafetyEdit5",
            "SafetyRadioGroup1", "SafetyRadioGroup2", "SafetyEdit6", "SafetyEdit7"},
           [&page] { SafetyEdit1Change(page); });
}

std::vector<Page> MakePages()
{
    // Both lists are made once and copied into the rows: the cables into three pages, the
    // frequencies into two.
    const std::vector<std::string> cables = CableNames();
    const std::vector<std::string> frequencies = Frequencies();
    // Each row joins the command line to a page by control name. The names in inputs,
    // keyboardOrder and groups must be those its build function creates, because the form throws
    // for a name it does not know. keyboardOrder is separate from inputs since the two can differ:
    // the EIRP page lists the cable first among its inputs, but its keyboard order begins with
    // ComboBox3, the frequency. Pages whose parts calculate independently have one group for each
    // part, so SWR has six and the field strength page four. The first of the names is the one the
    // usage hint prints.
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
         .groups = {Shows(kVoltageResults, {"Edit18", "RadioGroup2", "Edit19"})},
         .build = BuildFromTable<kVoltageTable>,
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
         .groups = {Shows(kTwoPortResults, {"RadioGroup3", "Edit21", "Edit20"})},
         .build = BuildFromTable<kTwoPortTable>,
         .notes = ""},
        {.names = {"db", "ratio"},
         .tab = "dB --> 1:n (P, U)",
         .summary = "dB als Leistungs- und Spannungsverhältnis 1:n",
         .inputs = {Positional("Edit22", "DB", "Pegelunterschied in dB (-120 ... 120)")},
         .keyboardOrder = {"Edit22"},
         .groups = {Shows(kDbRatioResults, {"Edit22"})},
         .build = BuildFromTable<kDbRatioTable>,
         .notes = "Die Verhältnisse sind das n in 1:n, mit dem Dezimaltrennzeichen des Laufs (Punkt, mit --komma "
                  "Komma) wie im Fenster das des Systems."},
        {.names = {"dbm"},
         .tab = "dBm --> P, U",
         .summary = "dBm als Leistung und als Spannung an 50 Ohm",
         .inputs = {Positional("Edit23", "DBM", "Pegel in dBm (-130 ... 90)")},
         .keyboardOrder = {"Edit23"},
         .groups = {Shows(kDbmResults, {"Edit23"})},
         .build = BuildFromTable<kDbmTable>,
         .notes = ""},
        {.names = {"dbuv", "dbµv"},
         .tab = "dBµV --> U, S-Wert",
         .summary = "dBµV als Spannung, mit S-Meter",
         .inputs = {Positional("Edit24", "DBUV", "Pegel in dBµV (-80 ... 180)"),
                    Flag("RadioGroup4", {"--hf"}, 0, "S-Meter für HF, S9 = 50 µV (so startet die Karte)"),
                    Flag("RadioGroup4", {"--vhf"}, 1, "S-Meter ab VHF, S9 = 5 µV")},
         .keyboardOrder = {"Edit24", "RadioGroup4"},
         .groups = {Shows(kDbuvResults, {"Edit24", "RadioGroup4"})},
         .build = BuildFromTable<kDbuvTable>,
         .notes = "Das S-Meter sind zwei Balken: der grüne wächst um 30 px je S-Stufe von S0 bis S9 (270 px), der rote "
                  "um 3 px je dB über S9 bis S9 +60 dB (180 px); darüber steht „over“."},
        {.names = {"kabel", "cable"},
         .tab = "Koaxialkabel",
         .summary = "Dämpfung eines Koaxialkabels nach Typ, Frequenz und Länge",
         .inputs = {Item("ComboBox1", "KABEL", "Kabeltyp", cables),
                    Item("ComboBox2", "MHZ", "Frequenz in MHz", frequencies),
                    Option("Edit1", {"--laenge", "--länge", "--length"}, "L", "Länge in m")},
         .keyboardOrder = {"ComboBox1", "ComboBox2", "Edit1"},
         .groups = {Shows(kCableLossResults, {"ComboBox1", "ComboBox2", "Edit1"})},
         .build = BuildFromTable<kCableLossTable>,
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
         .groups = {Shows(
             kEirpResults, {"ComboBox3", "Edit2", "ComboBox4", "Edit3", "Edit4", "RadioGroup1"},
             {"Label21", "Label27", "Label30", "Label12", "Label17", "Label13", "Label19", "Label23", "Label25"})},
         .build = BuildFromTable<kEirpTable>,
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
         .groups = {Shows(kSwrResults, {"Edit9", "Edit10"}, {"Label29", "Label56", "Label57"}),
                    Shows(kSwrResults, {"Edit11", "Edit12"}, {"Label66", "Label67", "Label68"}),
                    Shows(kSwrResults, {"Edit15", "Edit16"}, {"Label79", "Label80"}),
                    Shows(kSwrResults, {"Edit13"}, {"Label73", "Label96"}),
                    Shows(kSwrResults, {"Edit14"}, {"Label76", "Label97"}),
                    Shows(kSwrResults, {"Edit17"}, {"Label86", "Label87"})},
         .build = BuildFromTable<kSwrTable>,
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
         .groups = {Shows(kFieldResults, {"Edit5"}, {"Label31", "Label32", "Label33"}),
                    Shows(kFieldResults, {"Edit6"}, {"Label37", "Label38", "Label39"}),
                    Shows(kFieldResults, {"Edit7"}, {"Label43", "Label44", "Label45"}),
                    Shows(kFieldResults, {"Edit8"}, {"Label49", "Label50", "Label51"})},
         .build = BuildFromTable<kFieldTable>,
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
         .groups = {Shows(kSafetyResults,
                          {"SafetyEdit1", "SafetyEdit2", "SafetyComboBox2", "SafetyEdit3", "SafetyEdit4", "SafetyEdit5",
                           "SafetyRadioGroup1", "SafetyRadioGroup2", "SafetyEdit6", "SafetyEdit7"})},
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
    // Built on the first call and kept until the program ends, so pointers into the list, such as
    // those FindPage returns, stay valid. If building throws, the list stays unset, the exception
    // reaches the caller and the next call tries again.
    static const std::vector<Page> kPages = MakePages();
    return kPages;
}

// Compares whole names byte for byte: "swr" and "swv" both lead to the SWR page, while "SWR" or
// "sw" finds nothing. Upper and lower case are not folded, so another spelling has to be added to
// the names of a row.
const Page* FindPage(std::string_view name)
{
    // The first page with a matching name wins, so a name used in two rows would hide the later
    // page.
    for (const Page& page : Pages())
        for (const std::string& alias : page.names)
            if (alias == name)
                return &page;
    // Null means that no page has this name; callers have to test for it before using the result.
    return nullptr;
}

}  // namespace peg::cli
