// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <set>

#include "calc/station/station_report.h"
#include "core/fault.h"
#include "core/separator.h"
#include "services.h"
#include "station_documents.h"
#include "station_print.h"
#include "widgets/radio_group.h"

namespace peg {

namespace {

const QString kFilter = QStringLiteral("Stationsdateien (*.station.json *.json)");

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A list already at `index` is left alone. An index of -1 is passed on as well and leaves the list
// with nothing chosen.
void SetIndex(QComboBox* list, int index)
{
    if (list->currentIndex() != index)
        list->setCurrentIndex(index);
}

// Chooses by a click, so the group reacts as it does to the user. An index outside the group, such
// as -1 or 3 in a group of three, is ignored and the old choice stays.
void SetButton(RadioGroup* group, int index)
{
    if (group->ItemIndex() != index && 0 <= index && index < group->items().size())
        group->Button(index)->click();
}

}  // namespace

// Members are initialised in the order the class declares them, so the widgets of ui_ exist before
// page_ is built. The tables get their columns and signals before the first fill, and the size is
// taken last, when lists and tables have their contents.
StationWindow::StationWindow(Recalculator& recalculator, HelpViewer& help, MessageBoxes& boxes, QWidget* parent)
    : ToolWindow(kStationTable, recalculator, help, parent), boxes_(boxes),
      ui_(Setup<Ui::StationForm>()), page_{PEG_STATION_CONTROLS(PEG_CONTROL).document = NewStationDocument()},
      recovery_(new StationRecovery(this))
{
    Wire(kStationTable, page_);
    ui_.StationComboBox1->setMaxVisibleItems(int(kAmateurBands.size()) + 1);
    // Each list as wide as its longest item, in the face actually used.
    for (QComboBox* list : {ui_.StationComboBox1, ui_.StationComboBox3, ui_.StationComboBox4, ui_.StationComboBox5})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    page_.document->changed = [this] { Edited(); };

    BuildMenu();
    SetUpTable(ui_.StationTable1, kAntennaColumns);
    SetUpTable(ui_.StationTable2, kConfigurationColumns);
    SetUpTable(ui_.StationTable3, kGroupColumns);
    SetUpTable(ui_.StationTable4, kNeighbourColumns);
    // Several configurations can be chosen at once, to be made a group.
    ui_.StationTable2->setSelectionMode(QAbstractItemView::ExtendedSelection);

    // Selecting a row loads what it holds into the detail controls.
    const std::pair<QTableWidget*, void (*)(StationDocument&, int)> selections[] = {
        {ui_.StationTable1, SelectAntenna},
        {ui_.StationTable2, SelectConfiguration},
        {ui_.StationTable4, SelectNeighbour}};
    // The table of groups is absent here because a group has no detail controls. `select = select`
    // copies the function pointer into the lambda, which outlives the local array.
    for (const auto& [table, select] : selections)
        connect(table, &QTableWidget::currentCellChanged, this, [this, select = select](int row) {
            // FillTables moves the current cells itself, and without the flag each such move would
            // come back here and start another fill. The row is -1 when a table loses its current
            // cell, for instance when it becomes empty.
            if (filling_ || row < 0)
                return;
            // All tables are filled again, not just the one clicked, because the document's
            // selection spans them: the other tables' current rows, the antenna list and the
            // buttons have to follow it.
            select(*page_.document, row);
            FillTables();
            LoadDetail();
        });
    // `activated` comes only from a choice by the user, not from setCurrentIndex, so filling the
    // list never moves a configuration.
    connect(ui_.StationAntennaList, &QComboBox::activated, this, [this](int index) {
        MoveConfiguration(*page_.document, index);
        FillTables();
        LoadDetail();
    });
    connect(ui_.StationAddButton1, &QPushButton::clicked, this, [this] { Structural(AddAntenna); });
    connect(ui_.StationCopyButton1, &QPushButton::clicked, this, [this] { Structural(CopyAntenna); });
    connect(ui_.StationRemoveButton1, &QPushButton::clicked, this, [this] { Structural(RemoveAntenna); });
    connect(ui_.StationAddButton2, &QPushButton::clicked, this, [this] { Structural(AddConfiguration); });
    connect(ui_.StationCopyButton2, &QPushButton::clicked, this, [this] { Structural(CopyConfiguration); });
    connect(ui_.StationRemoveButton2, &QPushButton::clicked, this, [this] { Structural(RemoveConfiguration); });
    connect(ui_.StationAddButton4, &QPushButton::clicked, this, [this] { Structural(AddNeighbour); });
    connect(ui_.StationRemoveButton4, &QPushButton::clicked, this, [this] { Structural(RemoveNeighbour); });
    // Groups do not go through Structural: adding one needs the rows chosen in the configurations
    // table and can be refused, and removing one needs the current row of its own table.
    connect(ui_.StationAddButton3, &QPushButton::clicked, this, &StationWindow::AddGroupClick);
    connect(ui_.StationRemoveButton3, &QPushButton::clicked, this, &StationWindow::RemoveGroupClick);
    connect(ui_.StationCopyButton, &QPushButton::clicked, this, &StationWindow::CopyClick);
    // Ins and Del in a table add and remove its rows.
    for (QTableWidget* table : {ui_.StationTable1, ui_.StationTable2, ui_.StationTable3, ui_.StationTable4})
        table->installEventFilter(this);
    // A few plots are the rule: the plan below gets the room.
    ui_.StationTable4->setMinimumHeight(ui_.StationTable4->fontMetrics().height() * 4);
    // Replaces the minimum of six text lines from SetUpTable for this table. With a font 16 pixels
    // high it stays between 64 and 128 pixels.
    ui_.StationTable4->setMaximumHeight(ui_.StationTable4->fontMetrics().height() * 8);

    // The own mode factor is typed only while it is chosen.
    ui_.StationEdit7->setEnabled(ui_.StationRadioGroup2->ItemIndex() == 2);
    // The signal tells only of later choices, so the line above sets the state for the button that
    // is chosen at the start.
    connect(ui_.StationRadioGroup2, &RadioGroup::itemChosen, this,
            [this](int index) { ui_.StationEdit7->setEnabled(index == 2); });

    // Of extra width the third pane takes half: 400 more pixels are shared out as about 100, 100
    // and 200.
    ui_.StationSplitter->setStretchFactor(0, 1);
    ui_.StationSplitter->setStretchFactor(1, 1);
    ui_.StationSplitter->setStretchFactor(2, 2);
    FillTables();
    LoadDetail();
    // Comes after the fill and the first recalculation, so that a change reported while loading
    // does not leave a fresh window marked as modified.
    SetModified(false);
    resize(sizeHint());
}

QSize StationWindow::sizeHint() const
{
    // Both panes in full where the screen has room; else they scroll,
    // never clipped.
    // Three panes in full where the screen has room; else they scroll,
    // never clipped.
    const QSize panes[] = {ui_.StationPane1->sizeHint(), ui_.StationPane2->sizeHint(), ui_.StationPane3->sizeHint()};
    // The widths add up because the panes stand side by side, while the tallest pane sets the
    // height. The menu bar is read from the layout, so BuildMenu must have run before anyone asks
    // for the size.
    QSize wanted(panes[0].width() + panes[1].width() + panes[2].width() + 64,
                 std::max({panes[0].height(), panes[1].height(), panes[2].height()}) +
                     layout()->menuBar()->sizeHint().height() + 32);
    // Leaves a tenth of the usable screen free in each direction. On 1920 by 1040 the limit is
    // 1728 by 936, so a wanted width of 1864 is cut to 1728.
    if (const QScreen* shown = screen())
        wanted = wanted.boundedTo(shown->availableGeometry().size() * 0.9);
    return wanted;
}

// Sees the events of the four tables before they do. Insert and Delete are turned into clicks on
// the table's own buttons, so keyboard and mouse share one path; everything else goes on to the
// base class.
bool StationWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const std::pair<QTableWidget*, std::pair<QPushButton*, QPushButton*>> tables[] = {
            {ui_.StationTable1, {ui_.StationAddButton1, ui_.StationRemoveButton1}},
            {ui_.StationTable2, {ui_.StationAddButton2, ui_.StationRemoveButton2}},
            {ui_.StationTable3, {ui_.StationAddButton3, ui_.StationRemoveButton3}},
            {ui_.StationTable4, {ui_.StationAddButton4, ui_.StationRemoveButton4}}};
        for (const auto& [table, buttons] : tables)
            if (watched == table && key->modifiers() == Qt::NoModifier &&
                (key->key() == Qt::Key_Insert || key->key() == Qt::Key_Delete)) {
                // Keys with a modifier do not get here. That includes Ins and Del on the numeric
                // keypad, which Qt reports with KeypadModifier.
                QPushButton* button = key->key() == Qt::Key_Insert ? buttons.first : buttons.second;
                // With the button disabled nothing is changed, which keeps the row limits for the
                // keyboard too. The key still counts as handled and does not reach the table.
                if (button->isEnabled())
                    button->click();
                return true;
            }
    }
    return ToolWindow::eventFilter(watched, event);
}

void StationWindow::BuildMenu()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("StationMenuBar"));
    QMenu* file = bar->addMenu(QStringLiteral("&Datei"));
    file->setObjectName(QStringLiteral("StationMenu1"));
    // Creates one entry of the file menu. The object name makes the action findable, and `this` as
    // context ends the connection together with the window.
    const auto add = [this, file](const char* name, const QString& text, auto slot) {
        QAction* action = file->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add("StationNew1", QStringLiteral("&Neu"), [this] { NewStation(); });
    add("StationOpen1", QStringLiteral("Ö&ffnen…"), [this] { OpenStation(); });
    recent_ = file->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    recent_->setObjectName(QStringLiteral("StationRecent1"));
    connect(recent_, &QMenu::aboutToShow, this, &StationWindow::FillRecent);
    QAction* save = add("StationSave1", QStringLiteral("&Speichern"), [this] { SaveStation(); });
    save->setShortcut(QKeySequence::Save);
    save->setShortcutContext(Qt::WindowShortcut);
    // The action belongs to the window as well as to the menu, so the shortcut works while the
    // menu is closed. WindowShortcut limits it to the time this window is the active one.
    addAction(save);
    add("StationSaveAs1", QStringLiteral("Speichern &unter…"), [this] { SaveStationAs(); });
    file->addSeparator();
    add("StationPdf1", QStringLiteral("Unterlagen als &PDF…"), [this] { WriteDocuments(); });
    add("StationPrint1", QStringLiteral("Unterlagen &drucken…"), [this] { PrintDocuments(); });
    add("StationCsv1", QStringLiteral("Konfigurationen als &CSV…"), [this] { WriteCsv(); });
    file->addSeparator();
    add("StationClose1", QStringLiteral("S&chließen"), [this] { close(); });
    // The layout places the bar above the panes and hands it out again through menuBar(), which
    // sizeHint relies on.
    layout()->setMenuBar(bar);
    FillRecent();
}

void StationWindow::FillRecent()
{
    // Clearing also deletes the old actions, as the menu owns them, and their connections go with
    // them.
    recent_->clear();
    const QStringList recent = RecentStations();
    for (const QString& path : recent)
        connect(recent_->addAction(path), &QAction::triggered, this, [this, path] {
            // OpenPath does not ask about unsaved changes itself, so its callers have to do it
            // first. The path is captured by value because the loop's reference is gone when the
            // entry is chosen.
            if (MayReplace())
                OpenPath(path);
        });
    recent_->setEnabled(!recent.isEmpty());
}

void StationWindow::SetUpTable(QTableWidget* table, std::span<const char* const> columns)
{
    table->setColumnCount(int(columns.size()));
    QStringList headers;
    headers.reserve(qsizetype(columns.size()));
    for (const char* column : columns)
        headers.append(QString::fromUtf8(column));
    table->setHorizontalHeaderLabels(headers);
    // The cells only show the document. Values are changed in the detail controls, so there is no
    // way from an edited cell back into the station.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The default for all tables; the constructor widens it afterwards for the configurations,
    // from which groups are made.
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMinimumHeight(table->fontMetrics().height() * 6);
}

// Writes the cells that both `cells` and the table have: surplus texts are dropped, and columns
// without a text keep what they show.
void StationWindow::FillRow(QTableWidget* table, int row, const std::vector<std::string>& cells)
{
    for (int column = 0; column < int(cells.size()) && column < table->columnCount(); ++column) {
        const QString text = Text(cells[std::size_t(column)]);
        if (QTableWidgetItem* item = table->item(row, column)) {
            // Existing items are reused and equal text is not set again, which spares repainting
            // and measuring the columns on each keystroke.
            if (item->text() != text)
                item->setText(text);
        } else {
            // The table takes ownership of the new item, so nothing here deletes it.
            table->setItem(row, column, new QTableWidgetItem(text));
        }
    }
}

// Brings the tables, the antenna list, the current rows and the enabled states in line with the
// document. It reads the document and never changes it, so callers edit first and fill afterwards.
void StationWindow::FillTables()
{
    const StationDocument& d = *page_.document;
    // Shrinking a table can move its current cell just as setCurrentCell does. The flag therefore
    // covers the whole fill and must be cleared again on each way out, or selecting a row would
    // stop working.
    filling_ = true;
    ui_.StationTable1->setRowCount(int(d.station.antennas.size()));
    for (std::size_t i = 0; i < d.station.antennas.size(); ++i)
        FillRow(ui_.StationTable1, int(i), AntennaRow(d, i));
    ui_.StationTable2->setRowCount(int(d.station.configurations.size()));
    for (std::size_t i = 0; i < d.station.configurations.size(); ++i)
        FillRow(ui_.StationTable2, int(i), ConfigurationRow(d, i));
    ui_.StationTable3->setRowCount(int(d.station.simultaneous.size()));
    for (std::size_t i = 0; i < d.station.simultaneous.size(); ++i)
        FillRow(ui_.StationTable3, int(i), GroupRow(d, i));
    ui_.StationTable4->setRowCount(int(d.station.neighbours.size()));
    for (std::size_t i = 0; i < d.station.neighbours.size(); ++i)
        FillRow(ui_.StationTable4, int(i), NeighbourRow(d, i));
    // The antennas a configuration can be moved onto.
    {
        const QSignalBlocker quiet(ui_.StationAntennaList);
        ui_.StationAntennaList->clear();
        for (const StationAntenna& antenna : d.station.antennas)
            ui_.StationAntennaList->addItem(Text(antenna.name));
        // The list shows the antenna of the selected configuration. With no configuration there is
        // nothing to move, and -1 leaves the list blank.
        ui_.StationAntennaList->setCurrentIndex(d.configuration >= 0 ? d.antenna : -1);
    }
    if (ui_.StationTable1->currentRow() != d.antenna)
        ui_.StationTable1->setCurrentCell(d.antenna, 0);
    // Set only if it differs: setting the current cell selects anew, and several configurations
    // chosen for a group would shrink to one. An index of -1 clears the current cell.
    if (ui_.StationTable2->currentRow() != d.configuration)
        ui_.StationTable2->setCurrentCell(d.configuration, 0);
    if (ui_.StationTable4->currentRow() != d.neighbour)
        ui_.StationTable4->setCurrentCell(d.neighbour, 0);
    filling_ = false;
    // An index below zero means that nothing is selected in that table.
    const bool antenna = d.antenna >= 0;
    const bool configuration = d.configuration >= 0;
    // No more rows than a station file holds.
    ui_.StationAddButton1->setEnabled(MayAddAntenna(d));
    ui_.StationCopyButton1->setEnabled(antenna && MayAddAntenna(d));
    ui_.StationRemoveButton1->setEnabled(antenna);
    ui_.StationAddButton2->setEnabled(antenna && MayAddConfiguration(d));
    ui_.StationCopyButton2->setEnabled(configuration && MayAddConfiguration(d));
    ui_.StationRemoveButton2->setEnabled(configuration);
    ui_.StationAddButton3->setEnabled(MayAddGroup(d));
    ui_.StationRemoveButton3->setEnabled(!d.station.simultaneous.empty());
    const bool neighbour = d.neighbour >= 0;
    ui_.StationAddButton4->setEnabled(MayAddNeighbour(d));
    ui_.StationRemoveButton4->setEnabled(neighbour);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.StationCaption84, ui_.StationEdit22, ui_.StationCaption85,
                                                      ui_.StationEdit23})
        w->setEnabled(neighbour);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.StationGroupBox6})
        w->setEnabled(antenna);
    ui_.StationGroupBox7->setEnabled(configuration);
}

void StationWindow::UpdateRows()
{
    // A keystroke changes the selected configuration, or its antenna and
    // with it the configurations on it: those rows, the antennas' zones and
    // the groups, not the whole table.
    const StationDocument& d = *page_.document;
    // Rows are matched by position, so a differing count means that rows were added or removed.
    // Then only a full fill brings the tables back in step with the document.
    if (ui_.StationTable1->rowCount() != int(d.station.antennas.size()) ||
        ui_.StationTable2->rowCount() != int(d.station.configurations.size()) ||
        ui_.StationTable3->rowCount() != int(d.station.simultaneous.size()) ||
        ui_.StationTable4->rowCount() != int(d.station.neighbours.size())) {
        FillTables();
        return;
    }
    for (std::size_t i = 0; i < d.station.antennas.size(); ++i) {
        FillRow(ui_.StationTable1, int(i), AntennaRow(d, i));
        // Renames the entry in place instead of rebuilding the list, so its current index stays.
        if (ui_.StationAntennaList->itemText(int(i)) != Text(d.station.antennas[i].name))
            ui_.StationAntennaList->setItemText(int(i), Text(d.station.antennas[i].name));
    }
    // Configurations name their antenna by text, not by index. With antenna "A" selected and
    // configurations on "A", "B" and "A", rows 0 and 2 are written again, and row 1 only if it is
    // the selected one.
    const std::string antenna = d.antenna >= 0 ? d.station.antennas[std::size_t(d.antenna)].name : std::string();
    for (std::size_t i = 0; i < d.station.configurations.size(); ++i)
        if (int(i) == d.configuration || d.station.configurations[i].antenna == antenna)
            FillRow(ui_.StationTable2, int(i), ConfigurationRow(d, i));
    for (std::size_t i = 0; i < d.station.simultaneous.size(); ++i)
        FillRow(ui_.StationTable3, int(i), GroupRow(d, i));
    if (d.neighbour >= 0)
        FillRow(ui_.StationTable4, d.neighbour, NeighbourRow(d, std::size_t(d.neighbour)));
}

void StationWindow::UpdatePlan()
{
    const StationDocument& d = *page_.document;
    ui_.StationPlanView->SetStation(d.station, d.last, d.check);
}

void StationWindow::LoadDetail()
{
    const StationChoices choices = LoadedChoices(*page_.document);
    {
        // All controls are set within this scope, and the recalculation follows after it. It thus
        // reads one complete selection and not a mixture of the old and the new one.
        const Quiet quiet(*this);
        StationLoad(page_);
        SetIndex(ui_.StationComboBox1, choices.band);
        SetIndex(ui_.StationComboBox2, choices.loss);
        SetIndex(ui_.StationComboBox3, choices.kind);
        SetIndex(ui_.StationComboBox4, choices.polarisation);
        SetIndex(ui_.StationComboBox5, choices.licence);
        SetButton(ui_.StationRadioGroup1, choices.gainUnit);
        SetButton(ui_.StationRadioGroup2, choices.mode);
    }
    Recalculate([this] { StationEdit1Change(page_); });
    UpdatePlan();
}

void StationWindow::Edited()
{
    UpdateRows();
    UpdatePlan();
    SetModified(true);
    // A scripted run leaves no recovery copies behind. The path goes along so that a later run can
    // tell which file the changes belong to.
    if (!ScriptedRun())
        recovery_->Changed(page_.document->station, file_.Path());
}

// Common path of the buttons that add, copy or remove rows. The edit may move the selection, so
// the tables are filled before the detail controls are loaded from it.
void StationWindow::Structural(void (*edit)(StationDocument&))
{
    edit(*page_.document);
    FillTables();
    LoadDetail();
}

void StationWindow::AddGroupClick()
{
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : ui_.StationTable2->selectionModel()->selectedRows())
        rows.push_back(std::size_t(index.row()));
    // AddGroup decides whether the rows make a group. When it refuses, the user is told how to
    // choose them and the window is not refreshed.
    if (!AddGroup(*page_.document, rows)) {
        boxes_.Show(Caption(),
                    QStringLiteral("Für eine Gruppe mindestens zwei Konfigurationen wählen (Strg oder Umschalt mit "
                                   "Klick), die noch keine Gruppe sind."),
                    false);
        return;
    }
    FillTables();
    // A group does not touch the selected configuration's details, so they need no loading; only
    // the figures and the plan are brought up to date.
    Recalculate([this] { StationEdit1Change(page_); });
    UpdatePlan();
}

void StationWindow::RemoveGroupClick()
{
    // Without a current row it is -1 and nothing is removed. Otherwise the row is also the index
    // of the group, as FillTables writes them in order.
    const int row = ui_.StationTable3->currentRow();
    if (row < 0)
        return;
    RemoveGroup(*page_.document, std::size_t(row));
    FillTables();
    Recalculate([this] { StationEdit1Change(page_); });
    UpdatePlan();
}

void StationWindow::CopyClick()
{
    QStringList lines = {QStringLiteral("Station %1").arg(Name())};
    // The values are copied as the labels show them, and a result whose label is not found is left
    // out. Caption "Abstand", text "3,2" and unit "m" give "Abstand: 3,2 m"; trimming removes the
    // blank left by an empty unit.
    for (const PageResult& result : kStationResults)
        if (const auto* label = findChild<QLabel*>(QString::fromLatin1(result.label)))
            lines.append(QStringLiteral("%1: %2 %3")
                             .arg(QString::fromUtf8(result.caption), label->text(), QString::fromUtf8(result.unit))
                             .trimmed());
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

// The file name comes first, then the call sign, then a fixed text, so title and questions have a
// name even for an empty station.
QString StationWindow::Name() const
{
    if (!file_.Path().isEmpty())
        return QFileInfo(file_.Path()).fileName();
    const std::string& call = page_.document->station.callSign;
    return call.empty() ? QStringLiteral("neue Station") : Text(call);
}

void StationWindow::UpdateTitle()
{
    // Qt replaces "[*]" with its mark for unsaved changes while the window is modified and hides
    // it otherwise.
    QString title = QStringLiteral("Station (BEMFV) – %1[*]").arg(Name());
    if (file_.ReadOnly())
        title += QStringLiteral(" (schreibgeschützt)");
    setWindowTitle(title);
}

// Qt's window flag is the only record of unsaved changes: Modified, MayReplace and MayClose read
// it. The title is renewed too, since a save may have changed the name.
void StationWindow::SetModified(bool modified)
{
    setWindowModified(modified);
    UpdateTitle();
}

// Puts another station into the window as unmodified. The caller sets or clears file_ beforehand,
// because the title is built from it here.
void StationWindow::Reset(Station station)
{
    SetStation(*page_.document, std::move(station));
    FillTables();
    LoadDetail();
    SetModified(false);
}

bool StationWindow::MayReplace()
{
    if (!isWindowModified())
        return true;
    const int answer =
        boxes_.Ask(Caption(), QStringLiteral("Die Station „%1“ hat ungespeicherte Änderungen.").arg(Name()),
                   {QStringLiteral("Speichern"), QStringLiteral("Verwerfen"), QStringLiteral("Abbrechen")});
    // A save that fails or is cancelled returns false, which also stops whatever was about to
    // replace the station.
    if (answer == 0)
        return SaveStation();
    // Discarding removes the recovery copy but leaves the window marked as modified; MayClose
    // tells a discard from a save by that mark.
    if (answer == 1) {
        recovery_->Remove();
        return true;
    }
    return false;
}

bool StationWindow::MayClose()
{
    if (!MayReplace())
        return false;
    // What was discarded is gone: a hidden window holds nothing unsaved.
    if (isWindowModified()) {
        file_.Clear();
        // The qualified name picks the free function that makes a station. Unqualified, it would
        // be this class's member, which asks about changes and returns nothing.
        Reset(peg::NewStation());
    }
    return true;
}

void StationWindow::closeEvent(QCloseEvent* event)
{
    if (!MayClose()) {
        event->ignore();
        return;
    }
    ToolWindow::closeEvent(event);
}

void StationWindow::NewStation()
{
    if (!MayReplace())
        return;
    file_.Clear();
    Reset(peg::NewStation());
}

void StationWindow::OpenStation()
{
    if (!MayReplace())
        return;
    const QString path = boxes_.OpenFileName(QStringLiteral("Station öffnen"), kFilter);
    if (!path.isEmpty())
        OpenPath(path);
}

bool StationWindow::OpenPath(const QString& path)
{
    // Opened into a separate object, so a failure leaves the current station and its file as they
    // were.
    StationFile file;
    const StationOpened opened = file.Open(path);
    if (!opened.station) {
        boxes_.Show(Caption(), opened.message, true);
        return false;
    }
    // A message together with a station is a notice, not a failure, and the opening goes on.
    if (!opened.message.isEmpty())
        boxes_.Show(Caption(), opened.message, false);
    // The file is taken over before Reset, which needs it for the title. The recovery copy held
    // the former station's changes, about which the caller has already asked.
    file_ = file;
    recovery_->Remove();
    AddRecentStation(path);
    Reset(*opened.station);
    return true;
}

bool StationWindow::SaveTo(const QString& path)
{
    QString message;
    const Station& station = page_.document->station;
    // The first attempt does not force anything: a file changed on disk is reported, and only
    // after the user agrees does the second call pass true to overwrite it.
    StationFile::Saved saved = file_.Save(station, path, false, &message);
    if (saved == StationFile::Saved::ChangedOnDisk) {
        const int answer =
            boxes_.Ask(Caption(),
                       QStringLiteral("„%1“ wurde seit dem Öffnen von einem anderen Programm geändert oder entfernt.")
                           .arg(QFileInfo(path).fileName()),
                       {QStringLiteral("Überschreiben"), QStringLiteral("Abbrechen")});
        if (answer != 0)
            return false;
        saved = file_.Save(station, path, true, &message);
    }
    // Also catches a failed second attempt. The window stays modified and the recovery copy is
    // kept, so nothing is lost by a save that did not work.
    if (saved != StationFile::Saved::Done) {
        boxes_.Show(Caption(), message, true);
        return false;
    }
    recovery_->Remove();
    AddRecentStation(path);
    SetModified(false);
    return true;
}

bool StationWindow::SaveStation()
{
    // A new station has no path, and a read-only file cannot take the changes, so both ask for a
    // place to save to.
    if (file_.Path().isEmpty() || file_.ReadOnly())
        return SaveStationAs();
    return SaveTo(file_.Path());
}

bool StationWindow::SaveStationAs()
{
    QString proposed = file_.Path();
    if (proposed.isEmpty()) {
        const std::string& call = page_.document->station.callSign;
        proposed = (call.empty() ? QStringLiteral("station") : Text(call)) + QStringLiteral(".station.json");
    }
    QString path = boxes_.SaveFileName(QStringLiteral("Station speichern unter"), kFilter, proposed);
    if (path.isEmpty())
        return false;
    // A name without the ending gets the full one: "dl1abc" becomes "dl1abc.station.json", while
    // "dl1abc.json" stays as typed.
    if (!path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
        path += QStringLiteral(".station.json");
    return SaveTo(path);
}

QString StationWindow::ExportPath(const QString& caption, const QString& filter, const QString& suffix,
                                  const QString& extension)
{
    // Named after the station's file: "dl1abc.station.json" proposes
    // "dl1abc-unterlagen.pdf".
    QString proposed = file_.Path().isEmpty() ? QStringLiteral("station") : QFileInfo(file_.Path()).completeBaseName();
    // completeBaseName removes only the last ending, so "dl1abc.station.json" is "dl1abc.station"
    // at this point. The 8 is the length of ".station".
    if (proposed.endsWith(QStringLiteral(".station")))
        proposed.chop(8);
    QString path = boxes_.SaveFileName(caption, filter, proposed + suffix + extension);
    if (!path.isEmpty() && !path.endsWith(extension, Qt::CaseInsensitive))
        path += extension;
    return path;
}

void StationWindow::WriteDocuments()
{
    const QString path =
        ExportPath(QStringLiteral("Unterlagen als PDF speichern"), QStringLiteral("PDF-Dateien (*.pdf)"),
                   QStringLiteral("-unterlagen"), QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    // A returned text means failure; an empty optional means the file was written.
    if (const std::optional<QString> error = WriteStationPdf(page_.document->station, path))
        boxes_.Show(Caption(), *error, true);
}

void StationWindow::WriteCsv()
{
    const QString path = ExportPath(QStringLiteral("Konfigurationen als CSV speichern"),
                                    QStringLiteral("CSV-Dateien (*.csv)"), QString(), QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    // With the separator the window shows: a German spreadsheet reads ",".
    const char decimal = DecimalSeparator() == "," ? ',' : '.';
    const StationDocument& d = *page_.document;
    // Writes the results of the last calculation held in the document; nothing is computed anew
    // for the export.
    if (const std::optional<QString> error = WriteWholeFile(path, StationCsv(d.station, d.last, decimal)))
        boxes_.Show(Caption(), *error, true);
}

void StationWindow::PrintDocuments()
{
    const PrintResult printed = PrintStation(page_.document->station, this);
    // Only a failure is reported; any other outcome ends without a message.
    if (printed.outcome == PrintOutcome::Failed)
        boxes_.Show(Caption(), printed.error, true);
}

void StationWindow::showEvent(QShowEvent* event)
{
    ToolWindow::showEvent(event);
    if (!offered_) {
        // Set before the question is asked, because another show event can arrive while its dialog
        // is open and must not ask a second time.
        offered_ = true;
        if (!ScriptedRun())
            OfferRecovery();
    }
}

// Goes through the copies one by one. Restoring one ends the loop, as the window holds a single
// station; the copies not yet asked about stay for a later run.
void StationWindow::OfferRecovery()
{
    for (const StationRecovery::Left& left : StationRecovery::LeftBehind()) {
        const QString name = left.path.isEmpty() ? QStringLiteral("neue Station") : QFileInfo(left.path).fileName();
        const int answer = boxes_.Ask(
            Caption(),
            QStringLiteral("Von einem früheren Lauf sind ungespeicherte Änderungen an „%1“ übrig.").arg(name),
            {QStringLiteral("Wiederherstellen"), QStringLiteral("Verwerfen"), QStringLiteral("Abbrechen")});
        if (answer == 1) {
            StationRecovery::Discard(left);
            continue;
        }
        // Neither restored nor discarded: this copy is kept, and the next one is offered.
        if (answer != 0)
            continue;
        // The file it belongs to, for a later save over it; the copy's
        // station in the window, unsaved.
        file_.Clear();
        if (!left.path.isEmpty()) {
            // Only the file's state is wanted here; the station read from it is ignored in favour
            // of the copy. If the file cannot be opened, file_ stays empty and a save asks for a
            // name.
            StationFile file;
            if (file.Open(left.path).station)
                file_ = file;
        }
        Reset(left.station);
        StationRecovery::Discard(left);
        // Reset has just marked the window as unmodified, but the restored changes are not in the
        // station's file yet.
        SetModified(true);
        recovery_->Changed(page_.document->station, file_.Path());
        return;
    }
}

void StationWindow::TakeConfiguration(const StationConfiguration& configuration, const TypedNumber& gain, GainUnit unit)
{
    StationDocument& d = *page_.document;
    QStringList items;
    items.reserve(qsizetype(d.station.antennas.size()) + 1);
    for (const StationAntenna& antenna : d.station.antennas)
        items.append(Text(antenna.name));
    items.append(QStringLiteral("neue Antenne"));
    const int chosen = boxes_.Choose(Caption(), QStringLiteral("Auf welche Antenne?"), items);
    if (chosen < 0)
        return;
    // The entry for a new antenna comes after the existing ones: with two antennas, 0 and 1 choose
    // one of them and 2 adds another. A cancelled dialog gives a negative number and changes
    // nothing.
    if (chosen >= int(d.station.antennas.size())) {
        AddAntenna(d);
        d.station.antennas.back().gain = gain;
        d.station.antennas.back().gainUnit = unit;
    } else {
        SelectAntenna(d, chosen);
    }
    StationConfiguration c = configuration;
    // The antenna it had in the other window means nothing here, so the copy is tied to the chosen
    // one by name.
    c.antenna = d.station.antennas[std::size_t(d.antenna)].name;
    d.station.configurations.push_back(c);
    // Computed before the tables are filled, so the document's results already include the added
    // configuration when rows and plan are made from them.
    d.last = ComputeStation(d.station);
    d.configuration = int(d.station.configurations.size()) - 1;
    FillTables();
    LoadDetail();
    // The configuration was put into the station directly, so the change is reported here: rows,
    // plan, modified mark and recovery copy follow from it.
    Edited();
}

}  // namespace peg
