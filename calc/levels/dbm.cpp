#include "dbm.h"

#include <string>

#include "core/entry.h"
#include "core/number.h"
#include "core/text.h"

namespace peg {

namespace {

// The power with its unit prefix. 0.001, 1e-6 and 1e-9 are the nearest 64-bit
// values, so a stored power at an exact decade goes to whichever row its
// rounding puts it in: 0 dBm is stored just below 1 mW and shows 1000.0 µW.
std::string PowerText(Real p, Caption& unit)
{
    if (p >= 1000) {
        unit.SetText("kW");
        return FixedText(p * 0.001L, 3, 1);
    }
    if (p >= 1) {
        unit.SetText("W");
        return FixedText(p, 3, 3);
    }
    if (p >= 0.001L) {
        unit.SetText("mW");
        return FixedText(p * 1000, 3, 1);
    }
    if (p >= 1e-6L) {
        unit.SetText("µW");
        return FixedText(p * 1e6L, 3, 1);
    }
    if (p >= 1e-9L) {
        unit.SetText("nW");
        return FixedText(p * 1e9L, 3, 1);
    }
    unit.SetText("pW");
    return FixedText(p * 1e12L, 3, 1);
}

// The voltage with its unit prefix; -130 dBm is still 0.1 µV, so no row below µV.
std::string VoltageText(Real u, Caption& unit)
{
    if (u >= 1000) {
        unit.SetText("kV");
        return FixedText(u * 0.001L, 3, 3);
    }
    if (u >= 1) {
        unit.SetText("V");
        return FixedText(u, 3, 3);
    }
    if (u >= 0.001L) {
        unit.SetText("mV");
        return FixedText(u * 1000, 3, 1);
    }
    unit.SetText("µV");
    return FixedText(u * 1e6L, 3, 1);
}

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
        power = PowerText(p, page.Label132);
        voltage = VoltageText(u, page.Label133);
    }
    page.Label130.SetText(power);
    page.Label131.SetText(voltage);
}

}  // namespace peg
