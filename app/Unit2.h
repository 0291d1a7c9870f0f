// SPDX-License-Identifier: GPL-3.0-or-later
// TAboutBox: the modeless About box, created hidden and kept for the whole run.
// A fixed dialog frame with a close button only; it first opens centred on
// the screen and afterwards keeps its place.
#pragma once

#include <QDialog>

class QPushButton;

namespace peg {

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    QPushButton* OKButton() const { return okButton_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OKButtonClick();
    QPushButton* okButton_;
    bool placed_ = false;
};

}  // namespace peg
