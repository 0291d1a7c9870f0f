// The calculators' controls over the Qt widgets.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/controls.h"
#include "services.h"
#include "widgets/radio_group.h"
#include "widgets/shape.h"

namespace peg {

// QLineEdit::setText emits textChanged before it returns, and only when the
// text differs: the change event of the entry, as the calculators expect.
class LineEditEntry : public Entry {
public:
    explicit LineEditEntry(QLineEdit* edit) : edit_(edit) {}
    std::string Text() const override { return edit_->text().toStdString(); }
    void SetText(const std::string& text) override { edit_->setText(QString::fromStdString(text)); }

private:
    QLineEdit* edit_;
};

// Plain labels size themselves to their text (a unit label may read
// "> 1 Megawatt"); results and centred labels keep their box.
class LabelCaption : public Caption {
public:
    explicit LabelCaption(QLabel* label) : label_(label) {}
    void SetText(const std::string& text) override;
    static bool SizesToText(const QLabel* label);

private:
    QLabel* label_;
};

class ComboChoice : public Choice {
public:
    explicit ComboChoice(QComboBox* box) : box_(box) {}
    int ItemIndex() const override { return box_->currentIndex(); }

private:
    QComboBox* box_;
};

class RadioChoice : public Choice {
public:
    explicit RadioChoice(RadioGroup* group) : group_(group) {}
    int ItemIndex() const override { return group_->itemIndex(); }

private:
    RadioGroup* group_;
};

class ShapeBar : public Bar {
public:
    explicit ShapeBar(Shape* shape) : shape_(shape) {}
    void SetWidth(int pixels) override { shape_->setBarWidth(pixels); }

private:
    Shape* shape_;
};

class BoxDialogs : public Dialogs {
public:
    explicit BoxDialogs(MessageBoxes& boxes) : boxes_(boxes) {}
    void RangeWarning(const std::string& message) override
    {
        boxes_.Show(QStringLiteral("Wertebereich überschritten"), QString::fromStdString(message), false);
    }

private:
    MessageBoxes& boxes_;
};

}  // namespace peg
