// SPDX-License-Identifier: GPL-3.0-or-later
// Window "Station (BEMFV)": the antennas and configurations of a fixed
// amateur station in tables, the selected one's details and figures beside
// them, kept in a station file (app/station_files.h) with its own menu
// "Datei", a recovery copy of unsaved changes and the question before they
// are lost.
#pragma once

#include <QString>
#include <QStringList>

#include "calc/station/station_page.h"
#include "station_files.h"
#include "tool_window.h"
#include "ui_station_window.h"

class QMenu;
class QTableWidget;

namespace peg {

class MessageBoxes;

class StationWindow : public ToolWindow {
    Q_OBJECT

public:
    StationWindow(Recalculator& recalculator, HelpViewer& help, MessageBoxes& boxes, QWidget* parent);

    const StationDocument& Document() const { return *page_.document; }

    bool Modified() const { return isWindowModified(); }
    // Asks about unsaved changes ("Speichern", "Verwerfen", "Abbrechen"):
    // true where the window may close, the changes saved or discarded.
    bool MayClose() override;
    QSize sizeHint() const override;

    // The file operations of the menu "Datei".
    void NewStation();
    void OpenStation();
    bool OpenPath(const QString& path);
    bool SaveStation();
    bool SaveStationAs();
    // The documents of the declaration as a PDF, and on a printer.
    void WriteDocuments();
    void PrintDocuments();
    // The configurations table as CSV, as `pegulator-calc station --csv`.
    void WriteCsv();
    // The file an export goes to, asked for with a name after the station's
    // file and `suffix`, given `extension` where the user left it out; empty
    // where the dialog was cancelled.
    QString ExportPath(const QString& caption, const QString& filter, const QString& suffix, const QString& extension);
    // A configuration taken over from the safety window: onto the antenna
    // the user picks, or a new one with `gain`.
    void TakeConfiguration(const StationConfiguration& configuration, const TypedNumber& gain, GainUnit unit);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void FillRecent();
    void SetUpTable(QTableWidget* table, std::span<const char* const> columns);
    // All rows of the three tables from the document, the selection shown.
    void FillTables();
    // After a change of the selected configuration or antenna: their rows.
    void UpdateRows();
    void FillRow(QTableWidget* table, int row, const std::vector<std::string>& cells);
    // The plan view from the document: after each change, and after a
    // selection (the same station, cheaply).
    void UpdatePlan();
    // The detail controls from the document's selection, then one recalculation.
    void LoadDetail();
    void Edited();
    void SetModified(bool modified);
    void UpdateTitle();
    void OfferRecovery();
    // Saves to `path`, asking before overwriting a file changed on disk.
    bool SaveTo(const QString& path);
    // Asks about unsaved changes before they would be replaced.
    bool MayReplace();
    void Reset(Station station);
    void Structural(void (*edit)(StationDocument&));
    void AddGroupClick();
    void RemoveGroupClick();
    void CopyClick();
    QString Name() const;
    QString Caption() const { return QStringLiteral("Station (BEMFV)"); }

    MessageBoxes& boxes_;
    Ui::StationForm ui_;
    StationPage page_;
    StationFile file_;
    StationRecovery* recovery_;
    QMenu* recent_ = nullptr;
    bool filling_ = false;
    bool offered_ = false;
};

}  // namespace peg
