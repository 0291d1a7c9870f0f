#include "Unit1.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>

#include "Unit2.h"
#include "core/fault.h"
#include "key_filter.h"
#include "qt_controls.h"
#include "ui_TabSheet1.h"
#include "widgets/page_control.h"
#include "widgets/program_icon.h"

namespace peg {

namespace {

struct PageInfo {
    const char* caption;
    int helpContext;
};

}  // namespace

TForm1::TForm1(Platform platform, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      platform_(std::move(platform)), dialogs_(std::make_unique<BoxDialogs>(platform_.boxes))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Pegulator  Version 1.2a"));
    setWindowIcon(ProgramIcon());

    QPalette red = palette();
    red.setColor(QPalette::WindowText, Qt::red);
    red.setColor(QPalette::ButtonText, Qt::red);
    setPalette(red);

    auto* client = new QWidget(this);
    client->setFixedSize(617, 250);
    setCentralWidget(client);
    pageControl_ = new PageControl(client);
    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    pageControl_->setProperty("helpContext", 12);
    pageControl_->setGeometry(8, 0, 601, 241);

    BuildMenu();
    BuildPages();
    Wire();
    // Fixed border: the client area plus the menu bar, no resizing.
    setFixedSize(617, 250 + menuBar()->sizeHint().height());

    aboutBox_ = new TAboutBox(this);
    aboutBox_->setWindowIcon(ProgramIcon());
    ui1_->Edit18->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::BuildMenu()
{
    info1_ = menuBar()->addAction(QStringLiteral("&Info"));
    info1_->setObjectName(QStringLiteral("Info1"));
    connect(info1_, &QAction::triggered, this, &TForm1::Info1Click);
    help1_ = menuBar()->addAction(QStringLiteral("&Hilfe"));
    help1_->setObjectName(QStringLiteral("Help1"));
    connect(help1_, &QAction::triggered, this, &TForm1::Help1Click);
}

void TForm1::BuildPages()
{
    auto add = [this](QWidget* page, const PageInfo& info) {
        page->setProperty("helpContext", info.helpContext);
        pageControl_->addPage(page, QString::fromUtf8(info.caption));
        // Plain labels take the width of their text in the face actually used.
        for (QLabel* label : page->findChildren<QLabel*>())
            if (LabelCaption::SizesToText(label))
                label->adjustSize();
        static const QRegularExpression entryName(QStringLiteral("^Edit\\d+$"));
        for (QLineEdit* edit : page->findChildren<QLineEdit*>(entryName))
            edit->installEventFilter(keyFilter_);
    };
    keyFilter_ = new DecimalKeyFilterObject(this);

    ui1_ = std::make_unique<Ui::TabSheet1>();
    auto* tabSheet1 = new QWidget;
    ui1_->setupUi(tabSheet1);
    add(tabSheet1, {"U --> dBµV, W, dBm ", 5});

    // Pages whose layouts are still to come, so the nine tabs stand in order.
    const PageInfo later[] = {{"U, P --> dB, dBµV, dBm", 6}, {"dB --> 1:n (P, U)", 7}, {"dBm --> P, U", 8},
                              {"dBµV --> U, S-Wert", 9},     {"Koaxialkabel", 10},     {"EIRP/ERP", 11},
                              {"SWR", 12},                   {"Feldstärke", 13}};
    const char* names[] = {"TabSheet10", "TabSheet2", "TabSheet3", "TabSheet4",
                           "TabSheet6",  "TabSheet7", "TabSheet8", "TabSheet9"};
    for (int i = 0; i < 8; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(names[i]));
        add(page, later[i]);
    }
}

// The wiring table: every input and the recalculation it runs.
void TForm1::Wire()
{
    page1_.reset(new VoltagePage{Adapt(ui1_->Edit18), Adapt(ui1_->Edit19), Adapt(ui1_->RadioGroup2),
                                 Adapt(ui1_->Label104), Adapt(ui1_->Label106), Adapt(ui1_->Label107),
                                 Adapt(ui1_->Label108)});
    const auto edit18Change = [this] { Edit18Change(*page1_); };
    OnChange(ui1_->Edit18, edit18Change);
    OnChange(ui1_->Edit19, edit18Change);
    OnChoose(ui1_->RadioGroup2, edit18Change);
}

void TForm1::Recalculate(const std::function<void()>& recalculation)
{
    try {
        recalculation();
    } catch (const CalcFault& fault) {
        platform_.boxes.Show(QString::fromUtf8(kAppTitle), QString::fromStdString(FaultBoxText(fault.what())), true);
    }
}

// textChanged, not textEdited: the event must also fire when code sets the text.
void TForm1::OnChange(QLineEdit* edit, std::function<void()> recalculation)
{
    connect(edit, &QLineEdit::textChanged, this, [this, recalculation] { Recalculate(recalculation); });
}

void TForm1::OnChoose(RadioGroup* group, std::function<void()> recalculation)
{
    connect(group, &RadioGroup::itemChosen, this, [this, recalculation] { Recalculate(recalculation); });
}

template <class Adapter, class Interface, class Widget>
static Interface& Keep(std::vector<std::unique_ptr<Interface>>& store, Widget* widget)
{
    store.push_back(std::make_unique<Adapter>(widget));
    return *store.back();
}

Entry& TForm1::Adapt(QLineEdit* edit) { return Keep<LineEditEntry>(entries_, edit); }
Caption& TForm1::Adapt(QLabel* label) { return Keep<LabelCaption>(captions_, label); }
Choice& TForm1::Adapt(RadioGroup* group) { return Keep<RadioChoice>(choices_, group); }
Choice& TForm1::Adapt(QComboBox* box) { return Keep<ComboChoice>(choices_, box); }
Bar& TForm1::Adapt(Shape* shape) { return Keep<ShapeBar>(bars_, shape); }

void TForm1::Info1Click()
{
    aboutBox_->show();
    aboutBox_->raise();
    aboutBox_->activateWindow();
}

void TForm1::Help1Click() { platform_.help.ShowContents(QString::fromLatin1(kHelpFile)); }

int TForm1::HelpContextOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const int context = widget->property("helpContext").toInt();
        if (context != 0)
            return context;
    }
    return 0;
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_F1) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const QWidget* focused = focusWidget();
    if (const int context = HelpContextOf(focused ? focused : this))
        platform_.help.ShowContext(QString::fromLatin1(kHelpFile), context);
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LocaleChange && platform_.readLocale)
        platform_.readLocale();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
}

}  // namespace peg
