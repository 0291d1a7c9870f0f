// SPDX-License-Identifier: GPL-3.0-or-later
// The key handler of every entry field, as an event filter.
#pragma once

#include <QObject>

namespace peg {

// A typed "." enters the locale's decimal separator instead; every other key
// passes. Pasting does not come through key events and stays unfiltered.
class DecimalKeyFilterObject : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace peg
