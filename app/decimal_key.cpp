// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_key.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "core/key_filter.h"
#include "core/separator.h"

namespace peg {

bool DecimalKeyFilterObject::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!edit || edit->isReadOnly() || key->text().isEmpty())
        return false;
    const std::string typed = key->text().toStdString();
    const std::string entered = DecimalKeyFilter(typed, DecimalSeparator());
    if (entered == typed)
        return false;
    edit->insert(QString::fromStdString(entered));
    return true;
}

}  // namespace peg
