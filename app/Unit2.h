// TAboutBox: the modeless About box, created hidden and kept for the whole run.
#pragma once

#include <QDialog>

class QPushButton;

namespace peg {

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    QPushButton* OKButton() const { return okButton_; }

private:
    void OKButtonClick();
    QPushButton* okButton_;
};

}  // namespace peg
