// SPDX-License-Identifier: GPL-3.0-or-later
// The calculators' controls over the Qt widgets.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include "core/controls.h"
#include "services.h"
#include "widgets/radio_group.h"
#include "widgets/shape.h"

namespace peg {

// The most an entry holds, in UTF-16 units: the classic edit control's limit.
inline constexpr int kEntryLimit = 32767;
// The most undo steps (characters typed, pasted or removed) an entry keeps.
inline constexpr qsizetype kUndoSteps = 1000;

// What a user may put into an entry by typing, pasting or dropping: a text of
// whole characters within kEntryLimit. A change that would break either is
// refused as a whole, so a paste too long for the field leaves the old text
// instead of a cut-off one that reads as another number, and a character is
// never split in two. (QLineEdit's own limit cuts the paste silently, between
// the halves of a surrogate pair if it falls there.)
class EntryValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& cursor) const override;
};

// QLineEdit::setText emits textChanged before it returns, and only when the
// text differs: the change event of the entry, as the calculators expect.
class LineEditEntry : public Entry {
public:
    explicit LineEditEntry(QLineEdit* edit);
    // UTF-8; a lone UTF-16 surrogate reads as U+FFFD, the character the
    // field draws for it, so a fault box names what the field shows.
    std::string Text() const override;
    void SetText(const std::string& text) override { edit_->setText(QString::fromStdString(text)); }

private:
    QLineEdit* edit_;
};

// Plain labels size themselves to their text (a unit label may read
// "> 1 Megawatt") and rename the controls they are the unit of; results and
// centred labels keep their box, a result fitting a text too wide for it
// into its row (ResultLabel).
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
    int ItemIndex() const override { return group_->ItemIndex(); }

private:
    RadioGroup* group_;
};

class ShapeBar : public Bar {
public:
    explicit ShapeBar(Shape* shape) : shape_(shape) {}
    void SetWidth(int pixels) override { shape_->SetBarWidth(pixels); }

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
