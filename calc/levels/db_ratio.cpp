// SPDX-License-Identifier: GPL-3.0-or-later
#include "db_ratio.h"

#include <string>

#include "core/entry.h"
#include "core/number.h"
#include "core/text.h"

namespace peg {

namespace {

// Ratios from 1:0.01 to 1:100000 read best as plain numbers; beyond them the
// two significant digits of the scientific form. 0.01 is the nearest 64-bit
// value, 100000 is exact.
std::string RatioText(Real r)
{
    if (r >= 0.01L && r <= 100000)
        return FormatFixed2(r);
    return FormatScientific2(r);
}

}  // namespace

void Edit22Change(const DbRatioPage& page)
{
    const Real x = ReadEntry(page.Edit22, "0", MinusRule::Yes);

    std::string power = kNoValue;
    std::string voltage = kNoValue;
    if (x <= 120 && x >= -120) {
        // 10^(x/10) for power, 10^(x/20) for voltage; both kept in the carrier.
        const Real p = Store(Exp(Ln10() * x * 0.1L));
        const Real u = Store(Exp(Ln10() * x * 0.05L));
        power = RatioText(p);
        voltage = RatioText(u);
    }
    page.Label125.SetText(power);
    page.Label126.SetText(voltage);
}

}  // namespace peg
