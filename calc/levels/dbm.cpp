// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbm.h"

#include <string>

#include "core/entry.h"
#include "core/number.h"
#include "core/text.h"
#include "ladder.h"

namespace peg {

namespace {

// Power from pW to kW (kW with one decimal here) and the voltage across 50
// ohm; -130 dBm is still 0.1 µV, so no row below µV.
constexpr LadderRow kPower[] = {
    {1000, "kW", 0.001L, 1}, {1, "W", 1, 3},         {0.001L, "mW", 1000, 1},
    {1e-6L, "µW", 1e6L, 1},  {1e-9L, "nW", 1e9L, 1}, {0, "pW", 1e12L, 1},
};
constexpr LadderRow kVoltage[] = {
    {1000, "kV", 0.001L, 3},
    {1, "V", 1, 3},
    {0.001L, "mV", 1000, 1},
    {0, "µV", 1e6L, 1},
};

}  // namespace

void Edit23Change(const DbmPage& page)
{
    const Real x = ReadEntry(page.Edit23, "0", MinusRule::Yes);

    std::string power = kNoValue;
    std::string voltage = kNoValue;
    if (x > 90) {
        page.Label132.SetText("> 1 Megawatt");
        page.Label133.SetText("kV");
    } else if (x < -130) {
        page.Label132.SetText("<< 1 Picowatt");
        page.Label133.SetText("nV");
    } else {
        // P in W from dBm (against 1 mW); U across 50 ohm from the stored P.
        const Real p = Store(Exp(Ln10() * (x * 0.1L - 3)));
        const Real u = Store(Sqrt(50 * p));
        power = LadderText(p, kPower, page.Label132);
        voltage = LadderText(u, kVoltage, page.Label133);
    }
    page.Label130.SetText(power);
    page.Label131.SetText(voltage);
}

}  // namespace peg
