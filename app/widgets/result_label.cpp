// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_label.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <algorithm>
#include <functional>
#include <optional>

#include "radio_group.h"

namespace peg {

namespace {

// White kept between the text and each edge of a box; a text that would
// come closer than this is treated as too wide for its box.
constexpr int kSpace = 1;
// The frame that sets the wider box off from the boxes it covers.
constexpr int kFrame = 1;

// Copying with nothing selected copies the whole result.
void Copy(const QLabel* label, const QString& whole)
{
    QApplication::clipboard()->setText(label->hasSelectedText() ? label->selectedText() : whole);
}

void CopyKey(QLabel* label, const QString& whole, QKeyEvent* event, const std::function<void()>& otherwise)
{
    if (event->matches(QKeySequence::Copy) && !label->hasSelectedText())
        Copy(label, whole);
    else
        otherwise();
}

// The context menu of both boxes, in the program's language.
void ShowMenu(QLabel* label, const QString& whole, const QPoint& globalPos)
{
    QMenu menu(label);
    QAction* copy = menu.addAction(QStringLiteral("&Kopieren"), label, [label, whole] { Copy(label, whole); });
    copy->setShortcut(QKeySequence::Copy);
    QAction* all = menu.addAction(QStringLiteral("&Alles markieren"), label,
                                  [label] { label->setSelection(0, int(label->text().size())); });
    all->setShortcut(QKeySequence::SelectAll);
    copy->setEnabled(!whole.isEmpty());
    all->setEnabled(!whole.isEmpty());
    menu.exec(globalPos);
}

// The wider box: drawn on the page above everything else, centred on its
// result label and as wide as the text needs, within the page.
class WideResult : public QLabel {
public:
    WideResult(ResultLabel* owner, QWidget* page) : QLabel(page), owner_(owner)
    {
        setObjectName(owner->objectName() + QStringLiteral("Wide"));
        setProperty("wideResult", true);
        setAlignment(Qt::AlignCenter);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setAccessibleName(owner->accessibleName());
    }

    ResultLabel* owner() const { return owner_; }
    // Where the box would stand if nothing were in the way: centred on its
    // result label, within the page.
    QRect wanted;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        CopyKey(this, owner_->text(), event, [this, event] { QLabel::keyPressEvent(event); });
    }
    void contextMenuEvent(QContextMenuEvent* event) override { ShowMenu(this, owner_->text(), event->globalPos()); }

private:
    ResultLabel* owner_;
};

QRect OnPage(const QWidget* w, const QWidget* page) { return {w->mapTo(page, QPoint(0, 0)), w->size()}; }

// Whether a box at `place` stays on the page and clear of every rectangle in
// `avoid`.
bool Clear(const QRect& place, const QRect& page, const QList<QRect>& avoid)
{
    return page.contains(place) &&
           std::none_of(avoid.begin(), avoid.end(), [&](const QRect& r) { return r.intersects(place); });
}

// The first place, going up and down from `wanted` a pixel at a time, where
// a box stays on the page and clear of every rectangle in `avoid`.
std::optional<QRect> FreePlace(const QRect& wanted, const QRect& page, const QList<QRect>& avoid)
{
    for (int d = 0; d <= page.height(); ++d) {
        for (const int dy : {d, -d}) {
            if (const QRect place = wanted.translated(0, dy); Clear(place, page, avoid))
                return place;
        }
    }
    return std::nullopt;
}

// Places the wider boxes of a page so that none covers another result, nor
// another wider box, nor, where the page leaves room for it, an input: each
// moves up or down from its result's row only as far as it must.
void Arrange(QWidget* page)
{
    QList<WideResult*> boxes;
    for (QObject* o : page->children())
        if (auto* box = dynamic_cast<WideResult*>(o); box && !box->isHidden())
            boxes.append(box);
    std::sort(boxes.begin(), boxes.end(), [page](const WideResult* a, const WideResult* b) {
        const QRect ra = OnPage(a->owner(), page), rb = OnPage(b->owner(), page);
        return std::pair(ra.y(), ra.x()) < std::pair(rb.y(), rb.x());
    });
    QList<QRect> results, inputs, captions;
    for (ResultLabel* result : page->findChildren<ResultLabel*>())
        if (result->isVisibleTo(page) && result->shownBy() == result)
            results.append(OnPage(result, page));
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page))
            continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<RadioGroup*>(w))
            inputs.append(OnPage(w, page));
        else if (auto* label = qobject_cast<QLabel*>(w); label && !qobject_cast<ResultLabel*>(label) &&
                                                         !dynamic_cast<WideResult*>(label) && !label->text().isEmpty())
            captions.append(OnPage(w, page));
    }
    QList<QRect> placed;
    for (WideResult* box : boxes) {
        // Best in the result's own row and clear of the captions too, above
        // all of the unit beside it: centred, or grown only to the left or
        // only to the right of the result's box.
        std::optional<QRect> place;
        const QRect owner = OnPage(box->owner(), page);
        const QRect& centred = box->wanted;
        for (const QRect& row : {centred, centred.translated(owner.right() - centred.right(), 0),
                                 centred.translated(owner.left() - centred.left(), 0)}) {
            if (Clear(row, page->rect(), results + placed + inputs + captions)) {
                place = row;
                break;
            }
        }
        if (!place)
            place = FreePlace(box->wanted, page->rect(), results + placed + inputs);
        if (!place)
            place = FreePlace(box->wanted, page->rect(), results + placed);
        const QRect chosen = place.value_or(box->wanted);
        box->setGeometry(chosen);
        box->raise();
        placed.append(chosen);
    }
}

// Breaks `text` into lines no wider than `width`, character by character: a
// number has no blanks to break at.
QStringList Lines(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines{QString()};
    for (const QChar c : text) {
        if (!lines.last().isEmpty() && metrics.horizontalAdvance(lines.last() + c) > width)
            lines.append(QString());
        lines.last().append(c);
    }
    return lines;
}

}  // namespace

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

ResultLabel::~ResultLabel() { delete wide_; }

void ResultLabel::showText(const QString& text)
{
    const QString old = this->text();
    setText(text);
    fit();
    if (QAccessible::isActive() && old != text) {
        QAccessibleTextUpdateEvent change(this, 0, old, text);
        QAccessible::updateAccessibility(&change);
    }
}

QLabel* ResultLabel::shownBy() const
{
    return wide_ && !wide_->isHidden() ? wide_.data() : const_cast<ResultLabel*>(this);
}

bool ResultLabel::fits(const QString& text) const
{
    const_cast<ResultLabel*>(this)->ensurePolished();
    return fontMetrics().horizontalAdvance(text) + 2 * kSpace <= contentsRect().width();
}

void ResultLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void ResultLabel::moveEvent(QMoveEvent* event)
{
    QLabel::moveEvent(event);
    fit();
}

void ResultLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
        fit();
        break;
    default:
        break;
    }
}

void ResultLabel::keyPressEvent(QKeyEvent* event)
{
    CopyKey(this, text(), event, [this, event] { QLabel::keyPressEvent(event); });
}

void ResultLabel::contextMenuEvent(QContextMenuEvent* event) { ShowMenu(this, text(), event->globalPos()); }

void ResultLabel::paintEvent(QPaintEvent* event)
{
    if (shownBy() == this) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.drawText(contentsRect(), Qt::AlignCenter, QString(QChar(0x2026)));
}

// The page the label stands on: the widget just below the page control's
// stack, or the window when the label stands on no page.
QWidget* ResultLabel::page() const
{
    QWidget* w = const_cast<ResultLabel*>(this);
    while (!w->isWindow() && w->parentWidget() && !qobject_cast<QStackedWidget*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

void ResultLabel::fit()
{
    const QString shown = text();
    QWidget* host = page();
    if (shown.isEmpty() || fits(shown) || host == this) {
        setToolTip(QString());
        if (wide_ && !wide_->isHidden()) {
            wide_->hide();
            Arrange(host);
            update();
        }
        return;
    }
    if (!wide_)
        wide_ = new WideResult(this, host);
    auto* wide = static_cast<WideResult*>(wide_.data());

    // Same face, size and colour as the box it stands for.
    wide_->setFont(font());
    const QColor ink = palette().color(foregroundRole());
    wide_->setStyleSheet(QStringLiteral("background-color: white; border: %1px solid rgb(96, 96, 96); color: %2;")
                             .arg(kFrame)
                             .arg(ink.name()));
    wide_->setAccessibleName(accessibleName());

    // One line as wide as the text, centred on this box; a text wider than
    // the page goes onto as many lines as it needs.
    const QFontMetrics metrics(font());
    const int room = host->width() - 2 * (kSpace + kFrame);
    const QStringList lines = Lines(shown, metrics, room);
    int textWidth = 0;
    for (const QString& line : lines)
        textWidth = qMax(textWidth, metrics.horizontalAdvance(line));
    const int w = qMin(host->width(), textWidth + 2 * (kSpace + kFrame));
    const int h = qMax(height(), int(lines.size()) * metrics.lineSpacing()) + 2 * kFrame;
    const QRect box(mapTo(host, QPoint(0, 0)), size());
    const int x = qBound(0, box.x() + (box.width() - w) / 2, qMax(0, host->width() - w));
    const int y = qBound(0, box.y() + (box.height() - h) / 2, qMax(0, host->height() - h));

    wide->setText(lines.join(QLatin1Char('\n')));
    wide->setToolTip(shown);
    setToolTip(shown);
    wide->wanted = QRect(x, y, w, h);
    wide->show();
    Arrange(host);
    update();
}

}  // namespace peg
