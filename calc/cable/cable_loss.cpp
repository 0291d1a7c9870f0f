// SPDX-License-Identifier: GPL-3.0-or-later
#include "cable_loss.h"

#include "cable_table.h"
#include "core/entry.h"
#include "core/number.h"
#include "core/text.h"

namespace peg {

void ComboBox1Change(const CableLossPage& page)
{
    const int cable = page.ComboBox1.ItemIndex();
    const int frequency = page.ComboBox2.ItemIndex();

    // The cable's own data does not depend on the frequency.
    if (cable >= 0) {
        page.Label139.SetText(CableTable::VelocityFactor(cable));
        page.Label140.SetText(CableTable::Capacitance(cable));
    }
    // Until both lists have a choice the length is not even read, so a text
    // typed there early is only judged once the loss can be computed.
    if (cable < 0 || frequency < 0)
        return;

    const Real length = ReadEntry(page.Edit1, "0", MinusRule::No);
    // The table gives dB per 100 m. The loss per metre stays at working
    // precision; only the loss itself goes into the carrier.
    const Real perMetre = CableTable::Loss(cable, frequency) * 0.01L;
    const Real loss = Store(length * perMetre);
    page.Label6.SetText(FixedText(loss, 3, 1));
}

}  // namespace peg
