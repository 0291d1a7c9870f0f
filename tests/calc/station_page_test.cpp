// SPDX-License-Identifier: GPL-3.0-or-later
// Window "Station (BEMFV)" against fake controls: the selected
// configuration's figures worked by hand, and the same figures as the
// safety window's for the same inputs.
//
// The hand working (python3, decimal at 40 digits): EIRP = P · 10^((G_dBi −
// A)/10), the 6-minute average times mode and time factor; Anhang 1b from 1 to
// 10 MHz E = 87/√f V/m, H = 0.73/f A/m, 10 to 400 MHz 28 V/m and 0.073 A/m,
// 400 to 2000 MHz 1.375·√f and 0.0037·√f; Anhang 1a below 10 MHz 83 V/m and
// 27 µT/µ0 = 21.486 A/m against the peak; d = √(30 Ω · P)/E and
// √(30 Ω · P)/(377 Ω · H); a band at both its edges, the larger kept.
//   80 m, 100 W, 0 dBd, no cable: EIRP 164.0590 W; at 3.8 MHz E = 44.6301,
//     H = 0.19211, d_E = 1.5719, d_H = 0.9687 (at 3.5 MHz d_E = 1.5086).
//   40 m, 100 W, 0 dBd, 1 dB typed, CW/SSB 0.5: EIRP 130.3167, average
//     65.1583; at 7.2 MHz E = 32.4230, H = 0.10139, d_E = 1.3636,
//     d_H = 1.1567 (1a: 0.7533).
//   2 m, 100 W, 11 dBd, 2 dB typed: EIRP 1303.1668, E = 28, H = 0.073,
//     d_E = 7.0616, d_H = 7.1845; both edges alike, the lower kept.
//   70 cm, 50 W, 13 dBd: at 430 MHz E = 28.5126, H = 0.07672, EIRP
//     1636.7035, d_E = 7.7716, d_H = 7.6607.
//   40 m, 100 W, 0 dBd, no cable: at 7.2 MHz √(30 · 164.0590) = 70.1553,
//     d_E = 2.1638, d_H = 1.8354.
//   magnetic loop on 80 m, 100 W, 0 dBi: d = 1.2273 at 3.8 MHz, inside
//     λ/(2π) = 299.792458/3.8/2π = 12.5562 m.
#include <gtest/gtest.h>

#include <algorithm>

#include <cctype>
#include <string>
#include <vector>

#include "calc/safety/safety_distance.h"
#include "calc/station/station_page.h"
#include "calc/station/station_report.h"
#include "core/fault.h"
#include "support/fakes.h"
#include "support/window.h"

namespace peg {
namespace {

struct Fixture {
    test::SeparatorScope comma{","};
    test::FakeWindow window;
    StationPage page = test::StationWindowPage(window);
    StationDocument& d = *page.document;

    std::string Shown(const std::string& label) { return window.Label(label).Text(); }
    // The document's selection into the fakes, then the recalculation.
    void Load()
    {
        StationLoad(page);
        const StationChoices c = LoadedChoices(d);
        window.Pick("StationComboBox1").index = c.band;
        window.Pick("StationComboBox2").index = c.loss;
        window.Pick("StationComboBox3").index = c.kind;
        window.Pick("StationComboBox4").index = c.polarisation;
        window.Pick("StationComboBox5").index = c.licence;
        window.Pick("StationRadioGroup1").index = c.gainUnit;
        window.Pick("StationRadioGroup2").index = c.mode;
        StationEdit1Change(page);
    }
};

struct Case {
    const char* name;
    const char* band;
    const char* mhz;
    const char* watts;
    const char* gain;
    GainUnit unit;
    LossFrom loss;
    const char* typedLoss;
    ModeFactor mode;
    AntennaKind kind;
    LicenceClass licence;
    // Expected: the frequency kept, averaged EIRP, E and H limits (1b),
    // the distances for E and H, the safety distance, near-field boundary,
    // licence text.
    const char* at;
    const char* average;
    const char* e;
    const char* h;
    const char* dE;
    const char* dH;
    const char* d;
    const char* boundary;
    const char* licenceText;
    bool nearField;
};

const Case kCases[] = {
    {"80 m dipole",
     "80 m",
     "",
     "100",
     "0",
     GainUnit::Dbd,
     LossFrom::None,
     "",
     ModeFactor::Din,
     AntennaKind::Dipole,
     LicenceClass::E,
     "3,8",
     "164,1",
     "44,63",
     "0,192",
     "1,57",
     "0,97",
     "1,57",
     "12,56",
     "Klasse E: bis 100 W PEP",
     true},
    {"40 m dipole, CW",
     "40 m",
     "",
     "100",
     "0",
     GainUnit::Dbd,
     LossFrom::Typed,
     "1",
     ModeFactor::CwSsb,
     AntennaKind::Dipole,
     LicenceClass::A,
     "7,2",
     "65,2",
     "32,42",
     "0,101",
     "1,36",
     "1,16",
     "1,36",
     "6,63",
     "Klasse A: bis 750 W PEP",
     true},
    // Klasse E has no 40 m band.
    {"40 m, class E",
     "40 m",
     "",
     "100",
     "0",
     GainUnit::Dbd,
     LossFrom::None,
     "",
     ModeFactor::Din,
     AntennaKind::Dipole,
     LicenceClass::E,
     "7,2",
     "164,1",
     "32,42",
     "0,101",
     "2,16",
     "1,84",
     "2,16",
     "6,63",
     "Klasse E: hier nicht zugelassen",
     true},
    {"2 m Yagi",
     "2 m",
     "",
     "100",
     "11",
     GainUnit::Dbd,
     LossFrom::Typed,
     "2",
     ModeFactor::Din,
     AntennaKind::Yagi,
     LicenceClass::N,
     "144,0",
     "1303,2",
     "28,00",
     "0,073",
     "7,06",
     "7,18",
     "7,18",
     "0,33",
     "Klasse N: über der Grenze von 10 W EIRP",
     false},
    {"70 cm Yagi",
     "70 cm",
     "",
     "50",
     "13",
     GainUnit::Dbd,
     LossFrom::None,
     "",
     ModeFactor::Din,
     AntennaKind::Yagi,
     LicenceClass::None,
     "430,0",
     "1636,7",
     "28,51",
     "0,077",
     "7,77",
     "7,66",
     "7,77",
     "0,11",
     "keine Klasse angegeben",
     false},
    {"magnetic loop, near field",
     "80 m",
     "",
     "100",
     "0",
     GainUnit::Dbi,
     LossFrom::None,
     "",
     ModeFactor::Din,
     AntennaKind::MagneticLoop,
     LicenceClass::None,
     "3,8",
     "100,0",
     "44,63",
     "0,192",
     "1,23",
     "0,76",
     "1,23",
     "12,56",
     "keine Klasse angegeben",
     true},
};

class StationCase : public ::testing::TestWithParam<Case> {};

TEST_P(StationCase, ShowsTheHandWorkedFigures)
{
    const Case& c = GetParam();
    Fixture f;
    Station station;
    station.licence = c.licence;
    StationAntenna antenna;
    antenna.name = "A";
    antenna.kind = c.kind;
    antenna.gain = {c.gain, false};
    antenna.gainUnit = c.unit;
    station.antennas.push_back(antenna);
    StationConfiguration configuration;
    configuration.antenna = "A";
    configuration.band = c.band;
    configuration.mhz = {c.mhz, false};
    configuration.watts = {c.watts, false};
    configuration.lossFrom = c.loss;
    configuration.loss = {c.typedLoss, false};
    configuration.mode = c.mode;
    station.configurations.push_back(configuration);
    SetStation(f.d, station);
    f.Load();

    EXPECT_EQ(f.Shown("StationLabel22"), "");
    EXPECT_EQ(f.Shown("StationLabel19"), c.at);
    EXPECT_EQ(f.Shown("StationLabel7"), c.average);
    EXPECT_EQ(f.Shown("StationLabel9"), c.e);
    EXPECT_EQ(f.Shown("StationLabel10"), c.h);
    EXPECT_EQ(f.Shown("StationLabel13"), c.dE);
    EXPECT_EQ(f.Shown("StationLabel14"), c.dH);
    EXPECT_EQ(f.Shown("StationLabel15"), c.d);
    EXPECT_EQ(f.Shown("StationLabel16"), c.boundary);
    EXPECT_EQ(f.Shown("StationLabel21"), c.licenceText);
    EXPECT_EQ(f.Shown("StationLabel23"), c.d);  // the antenna's zone: its one configuration
    const std::string note = f.Shown("StationLabel17");
    EXPECT_EQ(note.starts_with("im reaktiven Nahfeld"), c.nearField) << note;
    EXPECT_EQ(note.find("Nahfeldverfahren oder Messung nötig") != std::string::npos,
              c.nearField && c.kind == AntennaKind::MagneticLoop)
        << note;
    // The command line prints the same figures for the same station: its
    // report, with the window's decimal comma, label for label.
    const StationReport report = ReportStation(station, ComputeStation(station));
    ASSERT_EQ(report.configurations.size(), 1U);
    const std::vector<std::pair<const char*, const char*>> kLabelOf = {
        {"mhz", "StationLabel19"},         {"cable_loss", "StationLabel1"},       {"loss_source", "StationLabel2"},
        {"loss", "StationLabel18"},        {"eirp_peak", "StationLabel5"},        {"erp_peak", "StationLabel6"},
        {"eirp_average", "StationLabel7"}, {"erp_average", "StationLabel8"},      {"e_limit_1b", "StationLabel9"},
        {"h_limit_1b", "StationLabel10"},  {"e_limit_1a", "StationLabel11"},      {"h_limit_1a", "StationLabel12"},
        {"distance_e", "StationLabel13"},  {"distance_h", "StationLabel14"},      {"safety_distance", "StationLabel15"},
        {"near_field", "StationLabel16"},  {"near_field_note", "StationLabel17"}, {"licence", "StationLabel21"}};
    std::size_t compared = 0;
    for (const StationFigure& figure : report.configurations.front().figures)
        for (const auto& [key, label] : kLabelOf)
            if (figure.key == key) {
                std::string text = figure.text;
                std::replace(text.begin(), text.end(), '.', ',');
                EXPECT_EQ(f.Shown(label), text) << key;
                ++compared;
            }
    EXPECT_GE(compared, 16U);  // every figure but those a configuration may lack
    // Loading the station changed nothing in it.
    EXPECT_EQ(f.d.station, station);
}

INSTANTIATE_TEST_SUITE_P(Configurations, StationCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

}  // namespace
}  // namespace peg

namespace peg {
namespace {

// The same typed-frequency inputs into the safety window and into a
// configuration: every figure both show has the same digits.
struct Inputs {
    const char* mhz;
    const char* watts;
    int cable;  // the safety list's position, the station's the same
    const char* length;
    const char* loss;
    const char* gain;
    int reference;
    int mode;
    const char* own;
    const char* time;
};

const Inputs kInputs[] = {
    {"3,6", "100", kNoCable, "", "", "0", 0, 0, "", ""},
    {"7,1", "750", kTypedLoss, "", "1,5", "2,15", 1, 1, "", "0,5"},
    {"14,2", "400", kFirstTableCable, "20", "", "3", 0, 2, "0,4", "1"},
    {"145", "50", kFirstTableCable + 3, "15,5", "", "11", 0, 0, "", ""},
    {"432,2", "75", kFirstTableCable + 5, "30", "", "13", 1, 1, "", "0,25"},
    {"10,12", "150", kFirstTableCable + 1, "25", "", "0", 0, 0, "", ""},
    {"0,4", "5", kNoCable, "", "", "-3", 1, 0, "", ""},
    {"1296", "10", kTypedLoss, "", "3", "20", 1, 0, "", ""},
};

class SameAsSafety : public ::testing::TestWithParam<Inputs> {};

TEST_P(SameAsSafety, ShowsTheSafetyWindowsFigures)
{
    const Inputs& in = GetParam();
    test::SeparatorScope comma{","};
    test::FakeWindow safetyWindow;
    const SafetyPage safety = test::Safety(safetyWindow);
    safetyWindow.Pick("SafetyComboBox1").index = -1;
    safetyWindow.Pick("SafetyComboBox2").index = in.cable;
    safetyWindow.Pick("SafetyRadioGroup1").index = in.reference;
    safetyWindow.Pick("SafetyRadioGroup2").index = in.mode;
    safetyWindow.Edit("SafetyEdit1").SetText(in.mhz);
    safetyWindow.Edit("SafetyEdit2").SetText(in.watts);
    safetyWindow.Edit("SafetyEdit3").SetText(in.length);
    safetyWindow.Edit("SafetyEdit4").SetText(in.loss);
    safetyWindow.Edit("SafetyEdit5").SetText(in.gain);
    safetyWindow.Edit("SafetyEdit6").SetText(in.own);
    safetyWindow.Edit("SafetyEdit7").SetText(in.time);
    SafetyEdit1Change(safety);

    Fixture f;
    f.window.Pick("StationComboBox1").index = 0;  // no band: the frequency counts
    f.window.Pick("StationComboBox2").index = in.cable;
    f.window.Pick("StationRadioGroup1").index = in.reference;
    f.window.Pick("StationRadioGroup2").index = in.mode;
    f.window.Edit("StationEdit1").SetText(in.mhz);
    f.window.Edit("StationEdit2").SetText(in.watts);
    f.window.Edit("StationEdit3").SetText(in.length);
    f.window.Edit("StationEdit4").SetText(in.loss);
    f.window.Edit("StationEdit6").SetText(in.gain);
    f.window.Edit("StationEdit7").SetText(in.own);
    f.window.Edit("StationEdit8").SetText(in.time);
    StationEdit1Change(f.page);

    ASSERT_EQ(f.Shown("StationLabel22"), "");
    // Safety label, station label: the same figure.
    const std::pair<int, int> same[] = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},
                                        {7, 7},   {8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12},
                                        {13, 13}, {14, 14}, {15, 15}, {16, 16}, {18, 27}};
    for (const auto& [s, t] : same) {
        const std::string shown = safetyWindow.Label("SafetyLabel" + std::to_string(s)).Text();
        std::string station = f.Shown("StationLabel" + std::to_string(t));
        if (s == 18)  // the station's answer speaks of the site
            station = station.substr(0, station.find(" am Standort"));
        EXPECT_EQ(station, shown) << "SafetyLabel" << s << " against StationLabel" << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, SameAsSafety, ::testing::ValuesIn(kInputs));

TEST(StationPage, AnUnreadEntryVoidsTheFiguresAndRaisesItsFault)
{
    Fixture f;
    f.Load();
    ASSERT_EQ(f.Shown("StationLabel15"), "1,57");  // the new station: 100 W on 80 m, as the first case
    f.window.Edit("StationEdit2").SetText("1x");
    EXPECT_THROW(StationEdit1Change(f.page), CalcFault);
    EXPECT_EQ(f.Shown("StationLabel15"), "xxx");
    EXPECT_EQ(f.Shown("StationLabel5"), "xxx");
    // The file keeps the text as typed, marked as not read.
    EXPECT_EQ(f.d.station.configurations[0].watts, (TypedNumber{"1x", true}));
    f.window.Edit("StationEdit2").SetText("400");
    EXPECT_NO_THROW(StationEdit1Change(f.page));
    // √(30 · 656.2359)/44.6301 = 3.1438: four times the power, twice the distance.
    EXPECT_EQ(f.Shown("StationLabel15"), "3,14");
    EXPECT_EQ(f.d.station.configurations[0].watts, (TypedNumber{"400", false}));
}

TEST(StationPage, AGroupAtOnePointSumsTheSquares)
{
    // Two configurations of 80 m, 100 W, 0 dBd on antennas at one point:
    // radius √(1.5719² + 1.5719²) = 2.2230 for E (1b); 1a sums
    // 0.8453 + 0.8453 = 1.6906, smaller.
    Fixture f;
    f.Load();
    AddAntenna(f.d);
    AddConfiguration(f.d);
    f.Load();
    f.window.Edit("StationEdit2").SetText("100");
    f.window.Pick("StationComboBox1").index = 4;  // 80 m
    StationEdit1Change(f.page);
    ASSERT_TRUE(AddGroup(f.d, {0, 1}));
    StationEdit1Change(f.page);
    EXPECT_EQ(f.Shown("StationLabel25"), "1, 2: Radius 2,22 m an einem Punkt");
    // The site's EIRP is the group's sum: 2 · 164.059 = 328.1.
    EXPECT_EQ(f.Shown("StationLabel26"), "328,1");
    // Removing a configuration leaves no group of one.
    RemoveConfiguration(f.d);
    EXPECT_TRUE(f.d.station.simultaneous.empty());
    EXPECT_EQ(f.d.station.configurations.size(), 1U);
}

// The outline's entry: corners split at "/", each at its first ";", with
// the locale's separator; blanks and empty pieces do not count.
struct CornersCase {
    const char* typed;
    std::vector<PlanCorner> corners;
    const char* shownAgain;
};

class CornersEntry : public testing::TestWithParam<CornersCase> {};

TEST_P(CornersEntry, ReadsAndShowsTheCorners)
{
    const CornersCase& c = GetParam();
    const std::vector<PlanCorner> corners = CornersFromText(c.typed, ",");
    EXPECT_EQ(corners, c.corners);
    EXPECT_EQ(CornersText(corners, ","), c.shownAgain);
    // Shown again, the text reads as the same corners.
    EXPECT_EQ(CornersFromText(CornersText(corners, ","), ","), corners);
}

const TypedNumber kNoY{"", true};

INSTANTIATE_TEST_SUITE_P(
    StationPage, CornersEntry,
    testing::Values(CornersCase{"0; 0 / 20; 0 / 20; 15 / 0; 15",
                                {{{"0"}, {"0"}}, {{"20"}, {"0"}}, {{"20"}, {"15"}}, {{"0"}, {"15"}}},
                                "0; 0 / 20; 0 / 20; 15 / 0; 15"},
                    CornersCase{"0;0/20,5;-3", {{{"0"}, {"0"}}, {{"20.5"}, {"-3"}}}, "0; 0 / 20,5; -3"},
                    CornersCase{"  / 1 ; 2 /  / ", {{{"1"}, {"2"}}}, "1; 2"}, CornersCase{"", {}, ""},
                    // A corner typed halfway has no y; a text that is no number is kept.
                    CornersCase{"0; 0 / 20", {{{"0"}, {"0"}}, {{"20"}, kNoY}}, "0; 0 / 20"},
                    CornersCase{"1; a / b; 2;3", {{{"1"}, {"a", true}}, {{"b", true}, {"2;3", true}}}, "1; a / b; 2;3"},
                    // A decimal point under the comma locale does not read.
                    CornersCase{"1.5; 2", {{{"1.5", true}, {"2"}}}, "1.5; 2"}));

TEST(StationPage, AnOutlineKeepsEveryCornerTyped)
{
    std::string typed;
    for (int i = 0; i < 250; ++i)
        typed += std::to_string(i) + "; 0 / ";
    const std::vector<PlanCorner> corners = CornersFromText(typed, ",");
    ASSERT_EQ(corners.size(), 250U);
    EXPECT_EQ(corners.back().x.text, "249");
}

// The new station's dipole, 100 W on 80 m, has a zone of 1.5719 m (d_E at
// 3.8 MHz). The controllable area is the rectangle 20 m by 15 m.
struct CheckCase {
    const char* outline;
    const char* x;
    const char* y;
    const char* result;  // StationLabel29
    const char* zone;    // StationLabel30
};

class TopViewCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(TopViewCheck, ShowsTheZoneAgainstTheEdge)
{
    const CheckCase& c = GetParam();
    Fixture f;
    f.Load();
    f.window.Edit("StationEdit21").SetText(c.outline);
    f.window.Edit("StationEdit13").SetText(c.x);
    f.window.Edit("StationEdit14").SetText(c.y);
    StationEdit1Change(f.page);
    EXPECT_EQ(f.Shown("StationLabel29"), c.result);
    EXPECT_EQ(f.Shown("StationLabel30"), c.zone);
    EXPECT_EQ(f.Shown("StationLabel31"), "-");
}

constexpr const char* kRectangle = "0; 0 / 20; 0 / 20; 15 / 0; 15";

INSTANTIATE_TEST_SUITE_P(
    StationPage, TopViewCheck,
    testing::Values(
        // At (10, 5) the nearest edge is side 1 (y = 0), 5 m off: 5 − 1.5719 = 3.4281.
        CheckCase{kRectangle, "10", "5", "jede Zone in der Draufsicht innerhalb",
                  "in der Draufsicht innerhalb, 3,43 m vom Rand (Seite 1)"},
        // Moved east to x = 19: side 2 (x = 20) is 1 m off, less than 1.5719.
        CheckCase{kRectangle, "19", "5", "Seitenansichten nötig",
                  "kreuzt die Grenze: Seitenansichten nötig (Seite 2 bei x = 20,00 m, y = 5,00 m)"},
        // At x = 18.5 it is 1.5 m from side 2: 0.0719 m across.
        CheckCase{kRectangle, "18,5", "5", "Seitenansichten nötig",
                  "kreuzt die Grenze: Seitenansichten nötig (Seite 2 bei x = 20,00 m, y = 5,00 m)"},
        // At x = 18.4 it is 1.6 m off: 1.6 − 1.5719 = 0.0281 m inside.
        CheckCase{kRectangle, "18,4", "5", "jede Zone in der Draufsicht innerhalb",
                  "in der Draufsicht innerhalb, 0,03 m vom Rand (Seite 2)"},
        CheckCase{kRectangle, "25", "5", "Seitenansichten nötig",
                  "kreuzt die Grenze: Seitenansichten nötig (die Antenne steht auf oder außerhalb der Grenze, "
                  "nächste Stelle: Seite 2 bei x = 20,00 m, y = 5,00 m)"},
        // A bow tie: side 1 from (0, 0) to (20, 15) crosses side 3 from (20, 0) to (0, 15).
        CheckCase{"0; 0 / 20; 15 / 20; 0 / 0; 15", "10", "5", "Die Grenze kreuzt sich selbst: Seite 1 und Seite 3.",
                  "-"},
        CheckCase{"0; 0 / 20 / 20; 15", "10", "5", "Die Ecke 2 der Grenze enthält keine gültige Zahl.", "-"},
        CheckCase{"0; 0 / 20; 0", "10", "5", "Die Grenze hat weniger als drei Ecken.", "-"},
        CheckCase{"", "10", "5", "keine Grenze angegeben", "-"}));

TEST(StationPage, TheSitePlanGoesIntoTheStation)
{
    Fixture f;
    f.Load();
    f.window.Edit("StationEdit20").SetText("12,5");
    f.window.Edit("StationEdit21").SetText(kRectangle);
    StationEdit1Change(f.page);
    EXPECT_EQ(f.d.station.north, (TypedNumber{"12.5"}));
    ASSERT_EQ(f.d.station.controllableArea.size(), 4U);
    EXPECT_EQ(f.d.station.controllableArea[2], (PlanCorner{{"20"}, {"15"}}));

    // A neighbouring plot: added, named, given corners, shown in its row.
    ASSERT_TRUE(MayAddNeighbour(f.d));
    AddNeighbour(f.d);
    f.Load();
    EXPECT_EQ(f.window.Edit("StationEdit22").Text(), "Nachbargrundstück");
    f.window.Edit("StationEdit22").SetText("Garten");
    f.window.Edit("StationEdit23").SetText("20; 0 / 30; 0 / 30; 15 / 20; 15");
    StationEdit1Change(f.page);
    ASSERT_EQ(f.d.station.neighbours.size(), 1U);
    EXPECT_EQ(f.d.station.neighbours[0].use, "Garten");
    EXPECT_EQ(f.d.station.neighbours[0].outline.size(), 4U);
    EXPECT_EQ(NeighbourRow(f.d, 0), (std::vector<std::string>{"Garten", "20; 0 / 30; 0 / 30; 15 / 20; 15"}));

    // North that is no number voids nothing of the figures but raises its fault.
    f.window.Edit("StationEdit20").SetText("N");
    EXPECT_THROW(StationEdit1Change(f.page), CalcFault);
    EXPECT_EQ(f.d.station.north, (TypedNumber{"N", true}));
    EXPECT_EQ(f.Shown("StationLabel15"), "1,57");

    RemoveNeighbour(f.d);
    EXPECT_TRUE(f.d.station.neighbours.empty());
    EXPECT_EQ(f.d.neighbour, -1);
}

TEST(StationPage, NoMoreRowsThanAFileHolds)
{
    StationDocument d;
    SetStation(d, NewStation());
    d.station.neighbours.resize(kNeighboursLimit);
    EXPECT_FALSE(MayAddNeighbour(d));
    AddNeighbour(d);
    EXPECT_EQ(d.station.neighbours.size(), kNeighboursLimit);

    d.station.antennas.resize(kAntennasLimit);
    for (std::size_t i = 0; i < d.station.antennas.size(); ++i)
        d.station.antennas[i].name = "A" + std::to_string(i);
    d.antenna = 0;
    AddAntenna(d);
    CopyAntenna(d);
    EXPECT_EQ(d.station.antennas.size(), kAntennasLimit);

    d.station.configurations.resize(kConfigurationsLimit, d.station.configurations.front());
    d.configuration = 0;
    CopyConfiguration(d);
    AddConfiguration(d);
    EXPECT_EQ(d.station.configurations.size(), kConfigurationsLimit);
}

}  // namespace
}  // namespace peg
