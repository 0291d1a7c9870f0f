#include "Unit1.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>

#include "Unit2.h"
#include "cable_lists.h"
#include "core/fault.h"
#include "key_filter.h"
#include "qt_controls.h"
#include "ui_TabSheet1.h"
#include "ui_TabSheet10.h"
#include "ui_TabSheet2.h"
#include "ui_TabSheet3.h"
#include "ui_TabSheet4.h"
#include "ui_TabSheet6.h"
#include "ui_TabSheet7.h"
#include "ui_TabSheet8.h"
#include "ui_TabSheet9.h"
#include "widgets/page_control.h"
#include "widgets/program_icon.h"

namespace peg {

namespace {

struct PageInfo {
    const char* caption;
    int helpContext;
};

// A page as laid out in its .ui file; the form keeps the Ui object for the
// named controls.
template <class Form>
QWidget* Load(std::unique_ptr<Form>& ui)
{
    ui = std::make_unique<Form>();
    auto* page = new QWidget;
    ui->setupUi(page);
    return page;
}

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

    add(Load(ui1_), {"U --> dBµV, W, dBm ", 5});
    add(Load(ui10_), {"U, P --> dB, dBµV, dBm", 6});
    add(Load(ui2_), {"dB --> 1:n (P, U)", 7});
    add(Load(ui3_), {"dBm --> P, U", 8});
    add(Load(ui4_), {"dBµV --> U, S-Wert", 9});
    add(Load(ui6_), {"Koaxialkabel", 10});
    add(Load(ui7_), {"EIRP/ERP", 11});
    add(Load(ui8_), {"SWR", 12});
    add(Load(ui9_), {"Feldstärke", 13});

    FillCableNames(ui6_->ComboBox1);
    FillFrequencies(ui6_->ComboBox2);
    FillFrequencies(ui7_->ComboBox3);
    FillCableNames(ui7_->ComboBox4);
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

    page10_.reset(new TwoPortPage{Adapt(ui10_->Edit20), Adapt(ui10_->Edit21), Adapt(ui10_->RadioGroup3),
                                  Adapt(ui10_->Label112), Adapt(ui10_->Label117), Adapt(ui10_->Label114),
                                  Adapt(ui10_->Label119), Adapt(ui10_->Label113), Adapt(ui10_->Label118),
                                  Adapt(ui10_->Label120)});
    const auto edit20Change = [this] { Edit20Change(*page10_); };
    OnChange(ui10_->Edit20, edit20Change);
    OnChange(ui10_->Edit21, edit20Change);
    OnChoose(ui10_->RadioGroup3, edit20Change);

    page2_.reset(new DbRatioPage{Adapt(ui2_->Edit22), Adapt(ui2_->Label125), Adapt(ui2_->Label126)});
    OnChange(ui2_->Edit22, [this] { Edit22Change(*page2_); });

    page3_.reset(new DbmPage{Adapt(ui3_->Edit23), Adapt(ui3_->Label130), Adapt(ui3_->Label131), Adapt(ui3_->Label132),
                             Adapt(ui3_->Label133)});
    OnChange(ui3_->Edit23, [this] { Edit23Change(*page3_); });

    page4_.reset(new DbuvPage{Adapt(ui4_->Edit24), Adapt(ui4_->RadioGroup4), Adapt(ui4_->Label136),
                              Adapt(ui4_->Label137), Adapt(ui4_->Label150), Adapt(ui4_->Shape1), Adapt(ui4_->Shape2)});
    const auto edit24Change = [this] { Edit24Change(*page4_); };
    OnChange(ui4_->Edit24, edit24Change);
    OnChoose(ui4_->RadioGroup4, edit24Change);

    // The cable loss, EIRP/ERP and field-strength pages join here once their
    // calculators exist; until then their inputs start no recalculation.

    const Ui::TabSheet8& swr = *ui8_;
    page8_.reset(new SwrPage{Adapt(swr.Edit9),   Adapt(swr.Edit10),  Adapt(swr.Label29), Adapt(swr.Label56),
                             Adapt(swr.Label57), Adapt(swr.Edit11),  Adapt(swr.Edit12),  Adapt(swr.Label66),
                             Adapt(swr.Label67), Adapt(swr.Label68), Adapt(swr.Edit13),  Adapt(swr.Label73),
                             Adapt(swr.Label96), Adapt(swr.Edit14),  Adapt(swr.Label76), Adapt(swr.Label97),
                             Adapt(swr.Edit15),  Adapt(swr.Edit16),  Adapt(swr.Label79), Adapt(swr.Label80),
                             Adapt(swr.Edit17),  Adapt(swr.Label86), Adapt(swr.Label87), *dialogs_});
    const auto edit9Change = [this] { Edit9Change(*page8_); };
    OnChange(swr.Edit9, edit9Change);
    OnChange(swr.Edit10, edit9Change);
    const auto edit11Change = [this] { Edit11Change(*page8_); };
    OnChange(swr.Edit11, edit11Change);
    OnChange(swr.Edit12, edit11Change);
    OnChange(swr.Edit13, [this] { Edit13Change(*page8_); });
    OnChange(swr.Edit14, [this] { Edit14Change(*page8_); });
    const auto edit15Change = [this] { Edit15Change(*page8_); };
    OnChange(swr.Edit15, edit15Change);
    OnChange(swr.Edit16, edit15Change);
    OnChange(swr.Edit17, [this] { Edit17Change(*page8_); });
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
