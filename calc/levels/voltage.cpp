// SPDX-License-Identifier: GPL-3.0-or-later
#include "voltage.h"

#include <cmath>

#include "core/entry.h"
#include "core/number.h"
#include "core/text.h"
#include "ladder.h"

namespace peg {

namespace {

// k turns U² into the square of the rms voltage: Upp²/8, Up²/2, Urms²/1.
Real RmsDivisor(int kind)
{
    switch (kind) {
    case 0:
        return 8;
    case 1:
        return 2;
    default:
        return 1;
    }
}

// The power from pW to kW.
constexpr LadderRow kPower[] = {
    {1000, "kW", 0.001L, 3}, {1, "W", 1, 3},         {0.001L, "mW", 1000, 1},
    {1e-6L, "µW", 1e6L, 1},  {1e-9L, "nW", 1e9L, 1}, {0, "pW", 1e12L, 1},
};

}  // namespace

void Edit18Change(const VoltagePage& page)
{
    const Real u = ReadEntry(page.Edit18, "0", MinusRule::Yes);

    // The level of the entered value itself, whatever kind of U it is: 1 µV is 0 dBµV.
    if (u == 0) {
        page.Label104.SetText(kNoValue);
    } else {
        const Real level = Store(20 * (Log10(std::fabs(u)) + 6));
        page.Label104.SetText(FixedText(level, 3, 2));
    }

    const Real k = RmsDivisor(page.RadioGroup2.ItemIndex());
    const Real r = ReadEntry(page.Edit19, "0", MinusRule::No);
    if (r == 0) {
        page.Label106.SetText(kNoValue);
        page.Label108.SetText(kNoValue);
        return;
    }

    const Real p = Store(Div(u * u, r * k));
    if (p == 0) {
        page.Label108.SetText(kNoValue);
    } else {
        // dBm: the level against 1 mW.
        const Real dbm = Store(10 * (Log10(p) + 3));
        page.Label108.SetText(FixedText(dbm, 3, 2));
    }
    // The unit first, then the number. A stored power at an exact decade
    // lies just below it: 1 Vrms on 1000 ohm shows 1000.0 µW.
    page.Label106.SetText(LadderText(p, kPower, page.Label107));
}

}  // namespace peg
