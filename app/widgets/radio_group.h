// SPDX-License-Identifier: GPL-3.0-or-later
// A captioned frame of radio buttons laid out in columns; reports the chosen
// index and fires itemChosen only when another button is chosen. While one of
// its buttons has the focus, the frame is drawn as a bold dark line, the
// same focus mark as on entries and lists.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>
#include <QStyleOptionGroupBox>

namespace peg {

class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int columns READ columns WRITE setColumns)

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // The accessors of the properties the forms set keep Qt's camelCase.
    // NOLINTBEGIN(readability-identifier-naming)
    QStringList items() const { return items_; }
    // Replaces the buttons; the first one is chosen, and no event fires.
    void setItems(const QStringList& items);
    int columns() const { return columns_; }
    void setColumns(int columns);
    // NOLINTEND(readability-identifier-naming)

    int ItemIndex() const { return index_; }
    QAbstractButton* Button(int index) const { return buttons_.button(index); }
    // Whether one of the buttons has the focus.
    bool HoldsFocus() const;

signals:
    void itemChosen(int index);  // NOLINT(readability-identifier-naming): a signal, in Qt's camelCase

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The frame's mark is the one sign of the focus: the caption and the
    // buttons draw none of their own.
    void initStyleOption(QStyleOptionGroupBox* option) const override;

private:
    void Arrange();
    void UpdateTabStop();

    QStringList items_;
    int columns_ = 1;
    int index_ = -1;
    QButtonGroup buttons_;
};

}  // namespace peg
