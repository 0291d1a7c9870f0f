#include "startup.h"

#include <QCoreApplication>
#include <QFont>

#include "core/fault.h"

namespace peg {

void InitApplication()
{
    QCoreApplication::setApplicationName(QString::fromUtf8(kAppTitle));
    // Liberation Sans has Arial's metrics and is close to MS Sans Serif.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

}  // namespace peg
