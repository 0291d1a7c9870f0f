#include "startup.h"

#include <QApplication>
#include <QFont>

#include "core/fault.h"

namespace peg {

void InitApplication()
{
    QApplication::setApplicationName(QString::fromUtf8(kAppTitle));
    // Liberation Sans has Arial's metrics and is close to MS Sans Serif.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // The base font of both windows and of every control that sets none.
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPixelSize(11);
    QApplication::setFont(base);
}

}  // namespace peg
