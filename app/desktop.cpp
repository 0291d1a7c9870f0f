// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>

#include "core/fault.h"
#include "help_book.h"
#include "help_window.h"

namespace peg {

namespace {

// The least width of a box whose title bar shows `caption` whole.
int CaptionWidth(const QString& caption)
{
    QFont title = QApplication::font();
    title.setBold(true);
    constexpr int kIconAndButtons = 4 * 24 + 2 * 16;
    return QFontMetrics(title).horizontalAdvance(caption) + kIconAndButtons;
}

}  // namespace

void DesktopBoxes::Show(const QString& caption, const QString& text, bool stopIcon)
{
    // Modal for the whole program; the window that was active is active again
    // once the box closes.
    QMessageBox box(stopIcon ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // A box sized for a short message would leave the window manager too
    // narrow a title bar for a caption such as "Wertebereich überschritten",
    // and it would cut it. A spacer across the box keeps it wide enough for
    // the caption in a bold face, next to an icon and three title buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(CaptionWidth(caption), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

DesktopHelp::DesktopHelp(MessageBoxes& boxes) : boxes_(boxes) {}

DesktopHelp::~DesktopHelp() = default;

QStringList DesktopHelp::SearchPath()
{
    // PEGULATOR_DATA_DIR is the data folder relative to the installed
    // executable, so an installation works under any prefix, and so does a
    // package unpacked anywhere.
    const QDir bin(QCoreApplication::applicationDirPath());
    return {bin.path(), QDir::cleanPath(bin.absoluteFilePath(QStringLiteral(PEGULATOR_DATA_DIR)))};
}

void DesktopHelp::ShowContents(const QString& file) { Show(file, 0); }

void DesktopHelp::ShowContext(const QString& file, int context) { Show(file, context); }

void DesktopHelp::Show(const QString& file, int context)
{
    const QString caption = QString::fromUtf8(kAppTitle);
    const QStringList folders = SearchPath();
    QString path;
    for (const QString& folder : folders) {
        if (QFileInfo::exists(QDir(folder).filePath(file))) {
            path = QDir(folder).filePath(file);
            break;
        }
    }
    if (path.isEmpty()) {
        boxes_.Show(caption,
                    QStringLiteral("Die Hilfedatei \"%1\" wurde nicht gefunden.\n\nGesucht in:\n%2")
                        .arg(file, QDir::toNativeSeparators(folders.join(QLatin1Char('\n')))),
                    true);
        return;
    }
    const std::optional<QByteArray> book = ReadBook(path);
    if (book && !window_)
        window_ = std::make_unique<HelpWindow>();
    if (!book || !window_->ShowBook(QString::fromUtf8(*book), HelpWindow::Anchor(context)))
        boxes_.Show(
            caption,
            QStringLiteral("Die Hilfedatei \"%1\" kann nicht gelesen werden.").arg(QDir::toNativeSeparators(path)),
            true);
}

}  // namespace peg
