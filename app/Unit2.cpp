// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "widgets/classic_style.h"
#include "widgets/program_icon.h"

namespace peg {

namespace {

QLabel* Label(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Software für Funkamateure"));
    setFixedSize(298, 213);
    setModal(false);
    // Closing the main window ends the program even while this box is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    setAutoFillBackground(true);
    QPalette brown = palette();
    brown.setColor(QPalette::Window, QColor(159, 80, 0));
    brown.setColor(QPalette::WindowText, Qt::black);
    brown.setColor(QPalette::ButtonText, Qt::black);
    setPalette(brown);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 8, 281, 161);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    QPalette lavender = panel->palette();
    lavender.setColor(QPalette::Window, QColor(169, 169, 211));
    panel->setPalette(lavender);

    // The panel's own caption, centred beneath the other controls.
    auto* caption = Label(panel, "Panel1Caption", QStringLiteral("Freeware für Funkamateure"), panel->rect());
    caption->setAlignment(Qt::AlignCenter);

    auto* icon = Label(panel, "ProgramIcon", {}, QRect(24, 16, 33, 33));
    icon->setPixmap(ProgramPixmap(33));
    icon->setScaledContents(true);

    auto* product = Label(panel, "ProductName", QStringLiteral("Pegulator"), QRect(72, 16, 192, 29));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(24);
    arial.setBold(true);
    product->setFont(arial);
    Ink({product}, Qt::blue);

    Label(panel, "Version", QStringLiteral("Version " PEGULATOR_VERSION), QRect(120, 48, 59, 13))->adjustSize();
    Label(panel, "Copyright", QStringLiteral("Copyright © 2001 Pegulator-Autoren"), QRect(48, 96, 188, 13));
    auto* comments = Label(panel, "Comments", QStringLiteral("06/2001"), QRect(120, 120, 41, 13));
    comments->setWordWrap(true);

    okButton_ = new QPushButton(QStringLiteral("Rechnen"), this);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setGeometry(111, 180, 75, 25);
    okButton_->setDefault(true);
    okButton_->setAutoDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    setTabOrder(panel, okButton_);
}

void TAboutBox::OKButtonClick() { hide(); }

void TAboutBox::showEvent(QShowEvent* event)
{
    // Centred on the screen the first time, frame and all. Some desktops
    // report a window's frame only once it is on the screen; until then the
    // frame is taken to be the main window's, which the same desktop draws.
    if (!placed_) {
        placed_ = true;
        const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
        QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        if (frame.isNull() && main && main->windowHandle())
            frame = main->windowHandle()->frameMargins();
        if (const QScreen* shown = main ? main->screen() : screen()) {
            const QSize outer = size().grownBy(frame);
            const QPoint centre = shown->availableGeometry().center();
            const QPoint corner(centre.x() - (outer.width() - 1) / 2, centre.y() - (outer.height() - 1) / 2);
            setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
        }
    }
    QDialog::showEvent(event);
}

}  // namespace peg
