// SPDX-License-Identifier: GPL-3.0-or-later
// The station file's life on disk: opening it (with the German reason where
// it cannot be used), saving it so that neither a crash nor a second
// Pegulator leaves a mixed or cut file, the recovery copy of unsaved
// changes, and the list of recently opened stations.
#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "core/station_file.h"

class QLockFile;

namespace peg {

// What opening a file gave.
struct StationOpened {
    std::optional<Station> station;  // empty where nothing could be read
    bool readOnly = false;           // shown, but never saved over without asking
    QString message;                 // German, naming the file and the reason; empty when all is well
};

// One station's file on disk: where it is, and what it held when this
// program last read or wrote it, so that a change by another program is
// noticed before it is overwritten.
class StationFile {
public:
    // Reads `path`: a file too large (kStationFileLimit), damaged, of a newer
    // version, or no station file at all gives the message and no station;
    // a station file that cannot be written (no permission) opens read-only
    // with a message saying so.
    StationOpened Open(const QString& path);
    // Forgets the file: a new station, never saved.
    void Clear();
    QString Path() const;  // empty for a new station
    bool ReadOnly() const;

    enum class Saved { Done, ChangedOnDisk, Failed };
    // Writes WriteStationFile(station) to `path` with QSaveFile (a new file,
    // renamed over the old one once complete) under a QLockFile beside it, so
    // two instances saving the same file never mix their bytes. Where the
    // file at `path` is the one opened or last saved and another program has
    // changed or removed it since, nothing is written and ChangedOnDisk is
    // returned, unless `overwrite`. Failed gives the German reason in
    // `message`, with the earlier file left whole. After Done, Path() is
    // `path` and the file is no longer read-only.
    Saved Save(const Station& station, const QString& path, bool overwrite, QString* message);

    // What this program last read from or wrote to the file: its size and
    // the SHA-256 of its bytes. The bytes decide, not the modification time:
    // a time of coarse granularity can miss a change, and a file touched
    // with the same bytes loses nothing when it is saved over.
    struct Fingerprint {
        qint64 size = -1;
        QByteArray sha256;

        bool operator==(const Fingerprint&) const = default;
    };

private:
    QString path_;
    bool readOnly_ = false;
    std::optional<Fingerprint> known_;  // of the file at path_, as last read or written
};

// The recovery copy of unsaved changes: written a short while (2 s) after
// the last change into $XDG_DATA_HOME/pegulator/wiederherstellung/ (one file
// per window/document, station format plus the path it belongs to), removed
// after a save or when the user discards the changes; at the next opening
// of the station window, the copies left by a crash are offered.
class StationRecovery : public QObject {
    Q_OBJECT
public:
    explicit StationRecovery(QObject* parent = nullptr);
    ~StationRecovery() override;
    // A change: schedules the copy of `station` (belonging to `path`, empty for new).
    void Changed(const Station& station, const QString& path);
    // Writes the pending copy at once (for closing and for tests).
    void Flush();
    // Saved or discarded: the copy goes.
    void Remove();
    struct Left {
        Station station;
        QString path;
        QString copyFile;
    };
    // Copies left by an earlier run that ended without saving (not this run's own).
    static std::vector<Left> LeftBehind();
    static void Discard(const Left& left);

    // The folder of the copies; empty when the environment names no home.
    static QString Folder();
    // This window's copy file (empty before the first copy is written).
    QString CopyFile() const { return copyFile_; }

private:
    QTimer timer_;
    std::optional<Station> pending_;
    QString pendingPath_;
    QString copyFile_;
    std::unique_ptr<QLockFile> lock_;  // held while this run owns copyFile_
};

// Any other file the window writes (the configurations as CSV), whole or not
// at all: the German sentence why not, naming `path`, otherwise nothing.
std::optional<QString> WriteWholeFile(const QString& path, const std::string& bytes);

// For the tests of a writer killed halfway: called while Save writes, with
// the first half of the new file on the disk and the second not yet. Null
// (no call) in the program.
void SetStationSaveHalfwayHook(void (*hook)());

// The recently opened station files, newest first, at most 8, kept in
// $XDG_CONFIG_HOME/pegulator/pegulator.conf through WindowMemory::Settings()
// (nothing is kept while that memory is off: tests, replay).
QStringList RecentStations();
void AddRecentStation(const QString& path);

}  // namespace peg
