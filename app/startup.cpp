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
    // Group boxes as the classic desktop drew them: a thin frame with the
    // caption set into its top line, the box's colour filling all of it.
    qApp->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid rgb(160, 160, 160); margin-top: 6px; background-clip: margin; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0 1px; }"));
}

}  // namespace peg
