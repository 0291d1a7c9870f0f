// SPDX-License-Identifier: GPL-3.0-or-later
// Window "Sicherheitsabstand (BEMFV)": the far-field safety distance of one
// antenna, from the transmitter, cable and antenna of the EIRP/ERP page. A
// modeless window of its own, built like a page: its Designer form, the
// adapters its calculator sees, and its wiring.
#pragma once

#include <QString>

#include "calc/safety/safety_distance.h"
#include "sheet.h"
#include "ui_safety_window.h"

namespace peg {

class HelpViewer;

class SafetyWindow : public Sheet {
    Q_OBJECT

public:
    // Its help topic in the help book.
    static constexpr int kHelpContext = 14;

    SafetyWindow(Recalculator& recalculator, HelpViewer& help, QWidget* parent);

    // Takes over the band, power, cable, length and gain (with its reference)
    // that the EIRP/ERP page shows now, and recalculates once.
    void TakeOver(const QWidget& eirpPage);

    // The inputs and results as plain German lines for the station's
    // documentation, numbers with the locale's decimal separator.
    QString DeclarationText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CopyClick();

    Ui::SafetyForm ui_;
    SafetyPage page_;
    Recalculator& recalc_;
    HelpViewer& help_;
    bool takingOver_ = false;
};

}  // namespace peg
