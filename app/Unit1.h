// TForm1: the main window. Nine tab pages, the menu, F1 help, and the wiring
// of every input to the recalculation of its page.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "calc/levels/db_ratio.h"
#include "calc/levels/dbm.h"
#include "calc/levels/dbuv.h"
#include "calc/levels/two_port.h"
#include "calc/levels/voltage.h"
#include "calc/swr/swr.h"
#include "services.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

namespace Ui {
class TabSheet1;
class TabSheet10;
class TabSheet2;
class TabSheet3;
class TabSheet4;
class TabSheet6;
class TabSheet7;
class TabSheet8;
class TabSheet9;
}

namespace peg {

class PageControl;
class RadioGroup;
class Shape;
class TAboutBox;
class DecimalKeyFilterObject;

inline constexpr const char* kHelpFile = "pegulator12.hlp";

// What the window needs of the desktop, so that tests and the replay tool
// can record instead of showing.
struct Platform {
    MessageBoxes& boxes;
    HelpViewer& help;
    std::function<void()> readLocale;  // empty: the separator is fixed by the caller
};

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(Platform platform, QWidget* parent = nullptr);
    ~TForm1() override;

    PageControl* PageControl1() const { return pageControl_; }
    TAboutBox* AboutBox() const { return aboutBox_; }
    QAction* Info1() const { return info1_; }
    QAction* Help1() const { return help1_; }

    // The help context for F1 with `widget` focused: the first nonzero
    // context on the way out through its parents, 0 for none.
    static int HelpContextOf(const QWidget* widget);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildPages();
    void BuildMenu();
    void Wire();
    void Info1Click();
    void Help1Click();

    // Every change event enters the calculators here: a CalcFault ends the
    // recalculation and is shown in the fault box.
    void Recalculate(const std::function<void()>& recalculation);
    void OnChange(QLineEdit* edit, std::function<void()> recalculation);
    void OnChoose(RadioGroup* group, std::function<void()> recalculation);

    Entry& Adapt(QLineEdit* edit);
    Caption& Adapt(QLabel* label);
    Choice& Adapt(RadioGroup* group);
    Choice& Adapt(QComboBox* box);
    Bar& Adapt(Shape* shape);

    Platform platform_;
    PageControl* pageControl_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    QAction* info1_ = nullptr;
    QAction* help1_ = nullptr;
    DecimalKeyFilterObject* keyFilter_ = nullptr;
    bool centred_ = false;

    std::unique_ptr<Ui::TabSheet1> ui1_;
    std::unique_ptr<Ui::TabSheet10> ui10_;
    std::unique_ptr<Ui::TabSheet2> ui2_;
    std::unique_ptr<Ui::TabSheet3> ui3_;
    std::unique_ptr<Ui::TabSheet4> ui4_;
    std::unique_ptr<Ui::TabSheet6> ui6_;
    std::unique_ptr<Ui::TabSheet7> ui7_;
    std::unique_ptr<Ui::TabSheet8> ui8_;
    std::unique_ptr<Ui::TabSheet9> ui9_;
    std::unique_ptr<Dialogs> dialogs_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Caption>> captions_;
    std::vector<std::unique_ptr<Choice>> choices_;
    std::vector<std::unique_ptr<Bar>> bars_;
    std::unique_ptr<VoltagePage> page1_;
    std::unique_ptr<TwoPortPage> page10_;
    std::unique_ptr<DbRatioPage> page2_;
    std::unique_ptr<DbmPage> page3_;
    std::unique_ptr<DbuvPage> page4_;
    std::unique_ptr<SwrPage> page8_;
};

}  // namespace peg
