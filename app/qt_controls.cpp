#include "qt_controls.h"

namespace peg {

bool LabelCaption::SizesToText(const QLabel* label)
{
    return !label->property("result").toBool() && !(label->alignment() & Qt::AlignHCenter);
}

void LabelCaption::SetText(const std::string& text)
{
    label_->setText(QString::fromStdString(text));
    if (SizesToText(label_))
        label_->adjustSize();
}

}  // namespace peg
