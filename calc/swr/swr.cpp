// SPDX-License-Identifier: GPL-3.0-or-later
#include "swr.h"

#include <cmath>

#include "core/entry.h"
#include "core/number.h"
#include "core/text.h"

namespace peg {

namespace {

// The voltage ratio of a level in dB, 10^(dB/20), kept in the extended range
// and never stored: a return loss of 1000 dB still gives s 1.00 and r 0.00,
// and only beyond about 98 640 dB does the ratio itself overflow.
Real VoltageRatio(Real db) { return Exp(db / 20 * Ln10()); }

}  // namespace

void Edit9Change(const SwrPage& page)
{
    const Real uv = ReadEntry(page.Edit9, "0", MinusRule::No);
    const Real ur = ReadEntry(page.Edit10, "0", MinusRule::No);

    // Forward and reflected wave add at a voltage maximum and subtract at a
    // minimum; the ratio is finite only while the forward wave is the larger.
    if (uv > ur) {
        const Real s = Store(Div(uv + ur, uv - ur));
        page.Label29.SetText(FixedText(s, 3, 2));
    } else {
        page.Label29.SetText(kNoValue);
    }

    // Total reflection, Ur = Uv, still has a reflection factor: 1.
    if (uv == 0 || uv < ur) {
        page.Label56.SetText(kNoValue);
    } else {
        const Real r = Store(Div(ur, uv));
        page.Label56.SetText(FixedText(r, 3, 2));
    }

    // No reflected wave means an infinite return loss.
    if (ur == 0 || uv < ur) {
        page.Label57.SetText(kNoValue);
    } else {
        const Real a = Store(20 * Log10(Div(uv, ur)));
        page.Label57.SetText(FixedText(a, 3, 2));
    }
}

void Edit11Change(const SwrPage& page)
{
    const Real load = ReadEntry(page.Edit11, "0", MinusRule::No);
    const Real zl = ReadEntry(page.Edit12, "0", MinusRule::No);

    // On a resistive load the ratio is the larger resistance over the smaller;
    // a load of zero (a short) or a line of zero impedance has none.
    const Real larger = load >= zl ? load : zl;
    const Real smaller = load >= zl ? zl : load;
    if (smaller == 0) {
        page.Label66.SetText(kNoValue);
    } else {
        const Real s = Store(Div(larger, smaller));
        page.Label66.SetText(FixedText(s, 3, 2));
    }

    // The sign of r tells a load above ZL (in phase) from one below it.
    Real r = 0;
    if (load > 0 || zl > 0) {
        r = Store(Div(load - zl, load + zl));
        page.Label67.SetText(FixedText(r, 3, 2));
    } else {
        page.Label67.SetText(kNoValue);
    }

    // A matched load reflects nothing: its return loss is infinite.
    if (r == 0) {
        page.Label68.SetText(kNoValue);
    } else {
        const Real a = Store(20 * Log10(Div(1, std::fabs(r))));
        page.Label68.SetText(FixedText(a, 3, 2));
    }
}

void Edit13Change(const SwrPage& page)
{
    const Real r = ReadEntry(page.Edit13, "0", MinusRule::Yes);

    // A passive load reflects at most all of the wave. Emptying the field runs
    // this recalculation once more on the cleared entry before this run goes
    // on; this run then overwrites both results with "xxx".
    const Real magnitude = std::fabs(r);
    if (magnitude > 1) {
        page.dialogs.RangeWarning("r muss zwischen -1 ... 0 ... +1 liegen!");
        page.Edit13.SetText("");
    }

    // Only the magnitude matters: an open and a short mismatch a line alike.
    if (magnitude < 1) {
        const Real s = Store(Div(1 + magnitude, 1 - magnitude));
        page.Label73.SetText(FixedText(s, 3, 2));
    } else {
        page.Label73.SetText(kNoValue);
    }

    if (r == 0 || magnitude > 1) {
        page.Label96.SetText(kNoValue);
    } else {
        const Real a = Store(20 * Log10(Div(1, magnitude)));
        page.Label96.SetText(FixedText(a, 3, 2));
    }
}

void Edit14Change(const SwrPage& page)
{
    Real s = ReadEntry(page.Edit14, "1", MinusRule::Yes);

    // The ratio of maximum to minimum is never below 1. After the warning the
    // field is empty, which reads as a perfect match.
    if (s < 1) {
        page.dialogs.RangeWarning("s darf nicht kleiner 1 sein!");
        page.Edit14.SetText("");
        s = 1;
    }

    const Real r = Store(Div(s - 1, s + 1));
    page.Label76.SetText(FixedText(r, 3, 2));

    if (s - 1 <= 0) {
        page.Label97.SetText(kNoValue);
    } else {
        const Real a = Store(20 * Log10(Div(s + 1, s - 1)));
        page.Label97.SetText(FixedText(a, 3, 2));
    }
}

void Edit15Change(const SwrPage& page)
{
    // ZL is read before the range check: a bad ZL ends the run before any warning.
    Real s = ReadEntry(page.Edit15, "1", MinusRule::No);
    const Real zl = ReadEntry(page.Edit16, "0", MinusRule::No);

    if (s < 1) {
        page.dialogs.RangeWarning("s darf nicht kleiner 1 sein!");
        page.Edit15.SetText("");
        s = 1;
    }

    // A resistive load gives the ratio s either above ZL or below it.
    const Real r1 = Store(s * zl);
    const Real r2 = Store(Div(zl, s));
    page.Label79.SetText(FixedText(r1, 3, 2));
    page.Label80.SetText(FixedText(r2, 3, 2));
}

void Edit17Change(const SwrPage& page)
{
    const Real a = ReadEntry(page.Edit17, "0", MinusRule::Yes);

    // A passive load cannot return more than it is sent. Emptying the field
    // runs this recalculation once more on the cleared entry; this run then
    // goes on with the negative a and overwrites both results with "xxx".
    if (a < 0) {
        page.dialogs.RangeWarning("a darf nicht negativ sein!");
        page.Edit17.SetText("");
    }

    // 0 dB is total reflection, where s has no value. A return loss so small
    // that its voltage ratio rounds to exactly 1 is the division-by-zero fault.
    if (a > 0) {
        const Real t = VoltageRatio(a);
        const Real s = Store(Div(t + 1, t - 1));
        page.Label86.SetText(FixedText(s, 3, 2));
    } else {
        page.Label86.SetText(kNoValue);
    }

    if (a >= 0) {
        const Real r = Store(Div(1, VoltageRatio(a)));
        page.Label87.SetText(FixedText(r, 3, 2));
    } else {
        page.Label87.SetText(kNoValue);
    }
}

}  // namespace peg
