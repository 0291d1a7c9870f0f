// A captioned frame of radio buttons laid out in columns; reports the chosen
// index and fires itemChosen only when another button is chosen.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace peg {

class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int columns READ columns WRITE setColumns)

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    QStringList items() const { return items_; }
    // Replaces the buttons; the first one is chosen, and no event fires.
    void setItems(const QStringList& items);
    int columns() const { return columns_; }
    void setColumns(int columns);

    int itemIndex() const { return index_; }
    QAbstractButton* button(int index) const { return buttons_.button(index); }

signals:
    void itemChosen(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void arrange();
    void updateTabStop();

    QStringList items_;
    int columns_ = 1;
    int index_ = -1;
    QButtonGroup buttons_;
};

}  // namespace peg
