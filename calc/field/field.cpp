// SPDX-License-Identifier: GPL-3.0-or-later
#include "field.h"

#include <string>

#include "core/entry.h"
#include "core/number.h"
#include "core/text.h"

namespace peg {

namespace {

// The free-space wave impedance, rounded to 377 ohm as on the page: E = 377 · H.
// Its inverse is the working-precision value nearest 1/377 (not 1/(120·pi)),
// so 377 V/m stores as exactly 1 A/m. It is divided in the working precision:
// a long double quotient would be a 113-bit one on 64-bit ARM, rounded twice.
constexpr Real kWaveImpedance = 377;
constexpr Real kWaveAdmittance = Real(1) / 377;

// The level entries accept -60 ... 180 dB, both ends included.
constexpr Real kLowestLevel = -60;
constexpr Real kHighestLevel = 180;

// The header captions as the window starts them, without a leading blank.
constexpr const char* kVoltsCaption = "V/m";
constexpr const char* kAmperesCaption = "A/m";

// The wave impedance in dB, 20·log10(377) = 51.53: a wave's level in dBmA/m
// lies 60 dB (the milli) minus this above its level in dBV/m.
Real ImpedanceLevel() { return 20 * Ln(kWaveImpedance) / Ln10(); }

// 10^(dB/20): a level back to its field strength against the reference.
Real FieldRatio(Real level) { return Exp(Ln10() * (level * 0.05L)); }

bool InLevelRange(Real level) { return !(level > kHighestLevel || level < kLowestLevel); }

// A field strength of 1 or more is shown in V/m or A/m, anything below it,
// zero and negative values included, in mV/m or mA/m. The unit written by a
// recalculation carries a leading blank where the milli prefix would stand.
struct MilliText {
    std::string unit;
    std::string value;
};

MilliText Milli(Real x, const char* unit)
{
    if (x >= 1)
        return {std::string(" ") + unit, FixedText(x, 3, 1)};
    return {std::string("m") + unit, FixedText(x * 1000, 3, 1)};
}

// The text first, then the unit, then the number.
void WriteMilli(Real x, const char* unit, Caption& header, Caption& value)
{
    const MilliText text = Milli(x, unit);
    header.SetText(text.unit);
    value.SetText(text.value);
}

// The levels of a field strength: E in dBV/m, H in dBmA/m. A zero field has
// no level; a negative one faults in the logarithm.
std::string VoltLevelText(Real e) { return e == 0 ? kNoValue : FixedText(20 * Log10(e), 2, 1); }
std::string MilliampLevelText(Real h) { return h == 0 ? kNoValue : FixedText(20 * Log10(h * 1000), 2, 1); }

}  // namespace

void Edit5Change(const FieldPage& page)
{
    const Real e = ReadEntry(page.Edit5, "0", MinusRule::No);

    // H is stored before it is tested: an E so small that H drops below the
    // carrier's range has no dBmA/m, though it still has a dBV/m.
    const Real h = Store(e * kWaveAdmittance);
    WriteMilli(h, kAmperesCaption, page.Label35, page.Label32);

    // A negative field strength has no level: the logarithm faults here.
    page.Label31.SetText(VoltLevelText(e));
    page.Label33.SetText(MilliampLevelText(h));
}

void Edit6Change(const FieldPage& page)
{
    const Real h = ReadEntry(page.Edit6, "0", MinusRule::No);

    // Beyond about 4.5E35 A/m, E no longer fits the carrier: the overflow
    // fault comes before anything is written.
    const Real e = Store(h * kWaveImpedance);
    WriteMilli(e, kVoltsCaption, page.Label41, page.Label38);

    page.Label39.SetText(VoltLevelText(e));
    page.Label37.SetText(MilliampLevelText(h));
}

void Edit7Change(const FieldPage& page)
{
    const Real level = ReadEntry(page.Edit7, "0", MinusRule::Yes);

    // Outside the range no field strength is formed: every result reads "xxx"
    // and the unit headers return to their plain captions, so nothing left
    // from an earlier entry stays on show.
    if (!InLevelRange(level)) {
        page.Label43.SetText(kNoValue);
        page.Label45.SetText(kNoValue);
        page.Label44.SetText(kNoValue);
        page.Label46.SetText(kVoltsCaption);
        page.Label47.SetText(kAmperesCaption);
        return;
    }

    const Real e = Store(FieldRatio(level));
    const Real magneticLevel = Store(level - ImpedanceLevel() + 60);
    const std::string magneticText = FixedText(magneticLevel, 3, 1);
    WriteMilli(e, kVoltsCaption, page.Label46, page.Label43);
    page.Label45.SetText(magneticText);

    const Real h = Store(e * kWaveAdmittance);
    WriteMilli(h, kAmperesCaption, page.Label47, page.Label44);
}

void Edit8Change(const FieldPage& page)
{
    const Real level = ReadEntry(page.Edit8, "0", MinusRule::Yes);

    if (!InLevelRange(level)) {
        page.Label49.SetText(kNoValue);
        page.Label51.SetText(kNoValue);
        page.Label50.SetText(kNoValue);
        page.Label52.SetText(kAmperesCaption);
        page.Label53.SetText(kVoltsCaption);
        return;
    }

    // The level is against 1 mA/m; H itself is held in A/m.
    const Real h = Store(FieldRatio(level) * 0.001L);
    const Real electricLevel = Store(ImpedanceLevel() + level - 60);

    const MilliText hText = Milli(h, kAmperesCaption);
    page.Label52.SetText(hText.unit);
    const std::string electricText = FixedText(electricLevel, 3, 1);
    page.Label49.SetText(hText.value);
    page.Label51.SetText(electricText);

    const Real e = Store(h * kWaveImpedance);
    WriteMilli(e, kVoltsCaption, page.Label53, page.Label50);
}

}  // namespace peg
