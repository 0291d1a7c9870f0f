// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit_text.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionComboBox>

namespace peg {

namespace {

// The group box caption's place, as the window's style sheet sets it: 6
// pixels in from the frame's left end, with a pixel of space either side;
// as much room again is kept free before the right end.
constexpr int kCaptionLeft = 6 + 1;
constexpr int kCaptionRight = 1 + 6;

// A plain label whose text, at its natural width, would run under a control
// beside it or past the edge of the box it stands in.
bool Collides(const QLabel* label, int naturalWidth)
{
    const QRect natural(label->pos(), QSize(naturalWidth, label->height()));
    if (natural.right() >= label->parentWidget()->width())
        return true;
    for (const QObject* o : label->parentWidget()->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && w != label && !w->isWindow() && !w->geometry().intersects(label->geometry()) &&
            w->geometry().intersects(natural))
            return true;
    }
    return false;
}

// Keeps the children's faces as they are before their parent's changes.
void KeepChildFonts(QWidget* parent)
{
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            w->setFont(w->font());
}

}  // namespace

QFont Narrowed(const QFont& font, const QString& text, qreal width)
{
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    if (text.isEmpty() || natural <= width)
        return font;
    // Every character's advance shrinks by the same amount; step on until
    // the face's own metrics agree that the text fits.
    QFont narrowed(font);
    qreal spacing = (width - natural) / qreal(text.size());
    for (int i = 0; i < 40; ++i) {
        narrowed.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        if (QFontMetricsF(narrowed).horizontalAdvance(text) <= width)
            break;
        spacing -= 0.05;
    }
    return narrowed;
}

int CaptionRoom(const QWidget* groupBox) { return groupBox->width() - kCaptionLeft - kCaptionRight; }

int ItemRoom(const QWidget* list)
{
    const auto* box = static_cast<const QComboBox*>(list);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    option.frame = true;
    // The item is drawn a pixel in from either end of the edit field.
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 2;
}

void FitTexts(QWidget* page)
{
    for (QLabel* label : page->findChildren<QLabel*>()) {
        label->ensurePolished();
        if (label->property("result").toBool() || label->wordWrap() || label->text().isEmpty())
            continue;
        const int natural = label->fontMetrics().horizontalAdvance(label->text());
        if (natural > label->width() && Collides(label, natural))
            label->setFont(Narrowed(label->font(), label->text(), label->width()));
    }
    for (QGroupBox* box : page->findChildren<QGroupBox*>()) {
        box->ensurePolished();
        const QString caption = box->title();
        if (QFontMetricsF(box->font()).horizontalAdvance(caption) <= CaptionRoom(box))
            continue;
        KeepChildFonts(box);
        box->setFont(Narrowed(box->font(), caption, CaptionRoom(box)));
    }
    for (QComboBox* list : page->findChildren<QComboBox*>()) {
        list->ensurePolished();
        QString widest;
        for (int i = 0; i < list->count(); ++i)
            if (list->fontMetrics().horizontalAdvance(list->itemText(i)) >
                list->fontMetrics().horizontalAdvance(widest))
                widest = list->itemText(i);
        list->setFont(Narrowed(list->font(), widest, ItemRoom(list)));
    }
}

}  // namespace peg
