#include "radio_group.h"

#include <QEvent>
#include <QRadioButton>

namespace peg {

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
        updateTabStop();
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
        auto* b = new QRadioButton(items[i], this);
        buttons_.addButton(b, i);
        b->setChecked(i == 0);  // in the group, so only the chosen button takes tab focus
        b->show();
    }
    updateTabStop();
    arrange();
}

// Tab enters the group at its chosen button and leaves it after the last one;
// the arrow keys move between the buttons.
void RadioGroup::updateTabStop()
{
    for (QAbstractButton* b : buttons_.buttons())
        b->setFocusPolicy(buttons_.id(b) == index_ ? Qt::StrongFocus : Qt::ClickFocus);
    setFocusProxy(buttons_.button(index_));
}

void RadioGroup::setColumns(int columns)
{
    columns_ = qMax(1, columns);
    arrange();
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrange();
}

void RadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        arrange();
}

// The buttons share the area inside the frame evenly: columns across, rows
// down, each button as wide as its column.
void RadioGroup::arrange()
{
    const int count = buttons_.buttons().size();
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
