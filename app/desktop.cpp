#include "desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QUrl>

#include "core/fault.h"

namespace peg {

void DesktopBoxes::Show(const QString& caption, const QString& text, bool stopIcon)
{
    // Modal for the whole program; the window that was active is active again
    // once the box closes.
    QMessageBox box(stopIcon ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QStringList DesktopHelp::SearchPath()
{
    return {QCoreApplication::applicationDirPath(),
            QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral(PEGULATOR_DATA_DIR))};
}

void DesktopHelp::ShowContents(const QString& file) { Open(file, {}); }

void DesktopHelp::ShowContext(const QString& file, int context) { Open(file, QString::number(context)); }

void DesktopHelp::Open(const QString& file, const QString& anchor)
{
    for (const QString& folder : SearchPath()) {
        const QString path = QDir(folder).absoluteFilePath(file);
        if (QFileInfo::exists(path)) {
            QUrl url = QUrl::fromLocalFile(path);
            if (!anchor.isEmpty())
                url.setFragment(anchor);
            QDesktopServices::openUrl(url);
            return;
        }
    }
    boxes_.Show(QString::fromUtf8(kAppTitle),
                QStringLiteral("Die Hilfedatei \"%1\" wurde nicht gefunden.").arg(file), true);
}

}  // namespace peg
