// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio_group.h"

#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionGroupBox>

#include "focus_mark.h"

namespace peg {

namespace {

// Free pixels between the focus mark and either end of the caption.
constexpr int kCaptionRoom = 3;

class RadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void initStyleOption(QStyleOptionButton* option) const override
    {
        QRadioButton::initStyleOption(option);
        option->state &= ~QStyle::State_HasFocus;
    }
};

}  // namespace

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent)
{
    buttons_.setExclusive(true);
    // A stop of its own in the keyboard order (a plain group box would be
    // left out of it), standing in for its chosen button.
    setFocusPolicy(Qt::TabFocus);
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked || id == index_)
            return;
        index_ = id;
        UpdateTabStop();
        emit itemChosen(id);
    });
}

void RadioGroup::setItems(const QStringList& items)
{
    for (QAbstractButton* b : buttons_.buttons()) {
        buttons_.removeButton(b);
        delete b;
    }
    items_ = items;
    index_ = items.isEmpty() ? -1 : 0;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new RadioButton(items[i], this);
        b->installEventFilter(this);
        buttons_.addButton(b, i);
        b->setChecked(i == 0);  // in the group, so only the chosen button takes tab focus
        b->show();
    }
    UpdateTabStop();
    Arrange();
}

// Tab enters the group at its chosen button and leaves it after the last one;
// the arrow keys move between the buttons.
void RadioGroup::UpdateTabStop()
{
    for (QAbstractButton* b : buttons_.buttons())
        b->setFocusPolicy(buttons_.id(b) == index_ ? Qt::StrongFocus : Qt::ClickFocus);
    setFocusProxy(buttons_.button(index_));
}

void RadioGroup::initStyleOption(QStyleOptionGroupBox* option) const
{
    QGroupBox::initStyleOption(option);
    option->state &= ~QStyle::State_HasFocus;
}

bool RadioGroup::HoldsFocus() const
{
    const QWidget* focused = focusWidget();
    return focused && focused != this && isAncestorOf(focused) && focused->hasFocus();
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QGroupBox::eventFilter(watched, event);
}

void RadioGroup::paintEvent(QPaintEvent* event)
{
    QGroupBox::paintEvent(event);
    if (!HoldsFocus())
        return;
    // The mark follows the frame line, broken where the caption stands with
    // room to spare, so that it does not touch the caption's letters.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect caption = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    QPainter p(this);
    p.setClipRegion(QRegion(rect()) - caption.adjusted(-kCaptionRoom, 0, kCaptionRoom, 0));
    DrawFocusMark(p, frame);
}

void RadioGroup::setColumns(int columns)
{
    columns_ = qMax(1, columns);
    Arrange();
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    Arrange();
}

void RadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        Arrange();
}

// The buttons share the area inside the frame evenly: columns across, rows
// down, each button as wide as its column.
void RadioGroup::Arrange()
{
    const int count = int(buttons_.buttons().size());
    if (count == 0)
        return;
    const int rows = (count + columns_ - 1) / columns_;
    const QRect area = contentsRect().adjusted(4, 0, -2, 0);
    const int width = area.width() / columns_;
    const int height = qMax(1, area.height() / rows);
    for (int i = 0; i < count; ++i) {
        QAbstractButton* b = buttons_.button(i);
        const int column = i / rows;
        const int row = i % rows;
        const int h = qMin(height, b->sizeHint().height());
        b->setGeometry(area.left() + column * width, area.top() + row * height + (height - h) / 2, width, h);
    }
}

}  // namespace peg
