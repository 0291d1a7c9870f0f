// SPDX-License-Identifier: GPL-3.0-or-later
#include "two_port.h"

#include "core/entry.h"
#include "core/number.h"
#include "core/text.h"

namespace peg {

namespace {

// Powers are levelled against 1 mW (10·(log10 P + 3) dBm), voltages against
// 1 µV (20·(log10 U + 6) dBµV).
struct Quantity {
    Real k;
    Real c;
    const char* valueUnit;
    const char* levelUnit;
};

Quantity QuantityOf(int index)
{
    if (index == 1)
        return {20, 6, "V", "dBµV"};
    return {10, 3, "W", "dBm"};
}

// The level of one side; a value of 0 or below has none.
void WriteLevel(Real value, const Quantity& q, Caption& label)
{
    if (value > 0) {
        const Real level = Store(q.k * (Log10(value) + q.c));
        label.SetText(FixedText(level, 3, 2));
    } else {
        label.SetText(kNoValue);
    }
}

}  // namespace

void Edit20Change(const TwoPortPage& page)
{
    const Real vo = ReadEntry(page.Edit20, "0", MinusRule::No);
    const Real vi = ReadEntry(page.Edit21, "0", MinusRule::No);

    const Quantity q = QuantityOf(page.RadioGroup3.ItemIndex());
    page.Label112.SetText(q.valueUnit);
    page.Label117.SetText(q.valueUnit);
    page.Label114.SetText(q.levelUnit);
    page.Label119.SetText(q.levelUnit);

    WriteLevel(vo, q, page.Label113);
    WriteLevel(vi, q, page.Label118);

    // The gain comes from the ratio of the two entries, not from the difference
    // of the two stored levels: a ratio too close to 1 for the carrier to tell
    // the levels apart still shows as a gain or a loss.
    if (vo > 0 && vi > 0) {
        const Real a = Store(Div(q.k, Ln10()) * Ln(Div(vo, vi)));
        page.Label120.SetText(FixedText(a, 3, 2));
    } else {
        page.Label120.SetText(kNoValue);
    }
}

}  // namespace peg
