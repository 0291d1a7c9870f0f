// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet.h"

#include <QComboBox>
#include <QLineEdit>

#include "qt_controls.h"
#include "widgets/radio_group.h"

namespace peg {

Sheet::Sheet(Recalculator& recalculator, QWidget* parent) : QWidget(parent), recalculator_(recalculator) {}

void Sheet::Wire(std::initializer_list<Input> inputs, const std::function<void()>& recalculation)
{
    const auto run = [this, recalculation] { recalculator_.Recalculate(recalculation); };
    for (const Input& input : inputs) {
        switch (input.kind_) {
        case Input::Kind::Entry:
            // textChanged, not textEdited: the event also fires when code
            // sets the text, which the nested run after a warning needs.
            connect(static_cast<QLineEdit*>(input.object_), &QLineEdit::textChanged, this, run);
            break;
        case Input::Kind::List:
            // Fires only when the chosen position changes: choosing the item
            // already chosen starts nothing.
            connect(static_cast<QComboBox*>(input.object_), &QComboBox::currentIndexChanged, this, run);
            break;
        case Input::Kind::Group:
            connect(static_cast<RadioGroup*>(input.object_), &RadioGroup::itemChosen, this, run);
            break;
        }
    }
}

Entry& Sheet::Adapt(QLineEdit* edit) { return Keep<LineEditEntry>(edit); }
Caption& Sheet::Adapt(QLabel* label) { return Keep<LabelCaption>(label); }
Choice& Sheet::Adapt(QComboBox* list) { return Keep<ComboChoice>(list); }
Choice& Sheet::Adapt(RadioGroup* group) { return Keep<RadioChoice>(group); }
Bar& Sheet::Adapt(Shape* shape) { return Keep<ShapeBar>(shape); }

}  // namespace peg
