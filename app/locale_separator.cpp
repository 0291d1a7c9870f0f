// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale_separator.h"

#include <QLocale>

#include "core/separator.h"

namespace peg {

void ReadLocaleSeparator()
{
    QLocale::setDefault(QLocale::system());
    const QString point = QLocale().decimalPoint();
    // The first character only; a surrogate pair stays whole.
    const qsizetype length = !point.isEmpty() && point.at(0).isHighSurrogate() ? 2 : 1;
    SetDecimalSeparator(point.left(length).toStdString());
}

}  // namespace peg
