// The real message boxes and help viewer of the desktop program.
#pragma once

#include <QStringList>

#include "services.h"

namespace peg {

class DesktopBoxes : public MessageBoxes {
public:
    void Show(const QString& caption, const QString& text, bool stopIcon) override;
};

// Looks for the help book beside the executable and in the installed data
// folder and hands it to the desktop; says so in a box when there is none.
class DesktopHelp : public HelpViewer {
public:
    explicit DesktopHelp(MessageBoxes& boxes) : boxes_(boxes) {}
    void ShowContents(const QString& file) override;
    void ShowContext(const QString& file, int context) override;

    // The folders searched, in order.
    static QStringList SearchPath();

private:
    void Open(const QString& file, const QString& anchor);
    MessageBoxes& boxes_;
};

}  // namespace peg
