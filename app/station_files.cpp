// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <cerrno>
#include <utility>

#include "core/data_folder.h"
#include "core/file_bytes.h"
#include "window_memory.h"

namespace peg {

namespace {

// Long enough for a second Pegulator to write and rename a station of a few
// MB; a lock left by a process that died is broken at once by QLockFile, one
// whose process still runs only after kStaleLockMs.
constexpr int kLockWaitMs = 3000;
constexpr int kStaleLockMs = 10000;
constexpr int kRecoveryDelayMs = 2000;
constexpr int kRecentMost = 8;
const char* const kRecentKey = "station/recent";
const char* const kRecoveryFormatName = "pegulator-recovery";
constexpr int kRecoveryFormatVersion = 1;

void (*halfwayHook)() = nullptr;

QString Quoted(const QString& path) { return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path)); }

QString TheFile(const QString& path) { return QStringLiteral("Die Datei %1").arg(Quoted(path)); }

StationFile::Fingerprint FingerprintOf(const std::string& bytes)
{
    return {qint64(bytes.size()), QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())),
                                                           QCryptographicHash::Sha256)};
}

// The file as it is on the disk now: nothing where there is none. A file
// that cannot be read, or has grown beyond any station, gets a fingerprint
// that matches no station's.
std::optional<StationFile::Fingerprint> FingerprintOnDisk(const QString& path)
{
    const FileBytes read = ReadFileBytes(QFile::encodeName(path).toStdString(), kStationFileLimit);
    if (read.bytes)
        return FingerprintOf(*read.bytes);
    if (read.error == ENOENT)
        return std::nullopt;
    return StationFile::Fingerprint{-1, QByteArray("unreadable")};
}

bool SamePath(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// Why a reader refused the bytes, as the user is told it.
QString Refusal(const QString& path, const std::string& bytes, const std::string& reason)
{
    if (bytes.find_first_not_of(" \t\r\n") == std::string::npos)
        return QStringLiteral("%1 ist leer; sie enthält keine Station.").arg(TheFile(path));
    // The reader's reasons are for every kind of fault; a file of a newer
    // Pegulator and one that is no station file at all are told apart here.
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(bytes));
    if (json.isObject()) {
        const QJsonObject object = json.object();
        const QJsonValue format = object.value(QLatin1String("format"));
        if (format.toString() != QLatin1String(kStationFormatName))
            return QStringLiteral("%1 ist keine Pegulator-Stationsdatei (das Feld „format“ fehlt oder nennt ein "
                                  "anderes Format).")
                .arg(TheFile(path));
        const QJsonValue version = object.value(QLatin1String("version"));
        if (version.isDouble() && version.toDouble() > kStationFormatVersion)
            return QStringLiteral("%1 stammt von einer neueren Pegulator-Version (Formatversion %2; diese Version "
                                  "liest bis Formatversion %3). Sie bleibt unverändert.")
                .arg(TheFile(path))
                .arg(version.toDouble())
                .arg(kStationFormatVersion);
    }
    return QStringLiteral("%1 ist beschädigt und wurde nicht geöffnet. %2")
        .arg(TheFile(path), QString::fromStdString(reason));
}

QString WriteError(const QFileDevice& file)
{
    switch (file.error()) {
    case QFileDevice::ResourceError:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr (%1)").arg(file.errorString());
    case QFileDevice::PermissionsError:
        return QStringLiteral("Keine Schreibberechtigung (%1)").arg(file.errorString());
    default:
        return file.errorString().isEmpty() ? QStringLiteral("Nicht alles ließ sich schreiben") : file.errorString();
    }
}

// The bytes into a new file beside `path`, renamed over it once they are all
// on the disk; the reason it failed, with `path` as it was, otherwise nothing.
std::optional<QString> WriteWhole(const QString& path, const std::string& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteError(file);
    // In two halves, so that the tests can stop a writer between them. A
    // write cut short (a full disk, a file-size limit) is seen at the write
    // or the flush; QSaveFile's commit would take a failed flush for a
    // success and rename a cut file over the whole one. Without a commit the
    // new file is dropped.
    const auto half = qint64(bytes.size() / 2);
    const auto rest = qint64(bytes.size()) - half;
    if (file.write(bytes.data(), half) != half || !file.flush())
        return WriteError(file);
    if (halfwayHook != nullptr)
        halfwayHook();
    if (file.write(bytes.data() + half, rest) != rest || !file.flush())
        return WriteError(file);
    if (!file.commit())
        return WriteError(file);
    return std::nullopt;
}

}  // namespace

void SetStationSaveHalfwayHook(void (*hook)()) { halfwayHook = hook; }

std::optional<QString> WriteWholeFile(const QString& path, const std::string& bytes)
{
    const std::optional<QString> error = WriteWhole(path, bytes);
    if (!error)
        return std::nullopt;
    QString why = QStringLiteral("%1 wurde nicht geschrieben. %2.").arg(TheFile(path), *error);
    if (QFileInfo::exists(path))
        why += QStringLiteral("\n\nDie Datei bleibt, wie sie war.");
    return why;
}

StationOpened StationFile::Open(const QString& path)
{
    Clear();
    StationOpened opened;
    const FileBytes read = ReadFileBytes(QFile::encodeName(path).toStdString(), kStationFileLimit);
    if (read.tooLarge) {
        opened.message = QStringLiteral("%1 ist größer als %2 Bytes; so groß ist keine Stationsdatei. Sie wurde nicht "
                                        "geöffnet.")
                             .arg(TheFile(path))
                             .arg(kStationFileLimit);
        return opened;
    }
    if (!read.bytes) {
        if (read.error == ENOENT)
            opened.message = QStringLiteral("%1 gibt es nicht.").arg(TheFile(path));
        else if (read.error == EACCES)
            opened.message = QStringLiteral("%1 lässt sich nicht lesen: keine Leseberechtigung.").arg(TheFile(path));
        else
            opened.message =
                QStringLiteral("%1 lässt sich nicht lesen: %2.").arg(TheFile(path), qt_error_string(read.error));
        return opened;
    }
    StationFileRead station = ReadStationFile(*read.bytes);
    if (station.error) {
        opened.message = Refusal(path, *read.bytes, *station.error);
        return opened;
    }
    path_ = path;
    known_ = FingerprintOf(*read.bytes);
    // QSaveFile writes a new file beside the old one: the folder must take
    // it as well as the file its new bytes.
    const QFileInfo info(path);
    readOnly_ = !info.isWritable() || !QFileInfo(info.absolutePath()).isWritable();
    opened.station = std::move(station.station);
    opened.readOnly = readOnly_;
    if (readOnly_)
        opened.message = QStringLiteral("%1 ist schreibgeschützt (keine Schreibberechtigung für die Datei oder ihren "
                                        "Ordner). Die Station wird gezeigt; Änderungen lassen sich unter einem anderen "
                                        "Namen speichern.")
                             .arg(TheFile(path));
    return opened;
}

void StationFile::Clear()
{
    path_.clear();
    readOnly_ = false;
    known_.reset();
}

QString StationFile::Path() const { return path_; }

bool StationFile::ReadOnly() const { return readOnly_; }

StationFile::Saved StationFile::Save(const Station& station, const QString& path, bool overwrite, QString* message)
{
    QString ignored;
    QString& why = message != nullptr ? *message : ignored;
    why.clear();
    const auto failed = [&](const QString& reason) {
        why = QStringLiteral("Die Station wurde nicht in %1 gespeichert. %2.").arg(Quoted(path), reason);
        if (QFileInfo::exists(path))
            why += QStringLiteral("\n\nDie Datei bleibt, wie sie war.");
        return Saved::Failed;
    };
    if (path.isEmpty())
        return failed(QStringLiteral("Es ist kein Dateiname angegeben"));
    // Only bytes that read back as this very station are written: a text
    // longer than the reader takes, or a row too many, would leave a file
    // that no Pegulator opens again.
    const std::string bytes = WriteStationFile(station);
    if (const StationFileRead back = ReadStationFile(bytes); back.error || !(back.station == station)) {
        QString reason = back.error ? QString::fromStdString(*back.error)
                                    : QStringLiteral("Sie ergäbe beim Öffnen nicht dieselbe Station");
        while (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        return failed(QStringLiteral("So ließe sie sich nicht wieder öffnen: %1").arg(reason));
    }
    const QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir())
        return failed(QStringLiteral("Den Ordner %1 gibt es nicht").arg(Quoted(info.absolutePath())));

    // Two Pegulators saving the same file take turns: each writes its whole
    // file and renames it into place while the other waits.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMs);
    if (!lock.tryLock(kLockWaitMs)) {
        if (lock.error() == QLockFile::LockFailedError)
            return failed(QStringLiteral("Ein anderes Programm speichert gerade dieselbe Datei (Sperrdatei %1). Bitte "
                                         "gleich noch einmal versuchen")
                              .arg(Quoted(lock.fileName())));
        return failed(QStringLiteral("Die Sperrdatei %1 lässt sich nicht anlegen (keine Schreibberechtigung für den "
                                     "Ordner?)")
                          .arg(Quoted(lock.fileName())));
    }

    if (!overwrite && known_ && SamePath(path, path_)) {
        const std::optional<Fingerprint> now = FingerprintOnDisk(path);
        if (now != known_) {
            why = now ? QStringLiteral("%1 wurde seit dem Öffnen oder letzten Speichern von einem anderen Programm "
                                       "geändert. Beim Speichern gingen diese Änderungen verloren.")
                            .arg(TheFile(path))
                      : QStringLiteral("%1 wurde seit dem Öffnen oder letzten Speichern von einem anderen Programm "
                                       "gelöscht oder umbenannt.")
                            .arg(TheFile(path));
            return Saved::ChangedOnDisk;
        }
    }

    if (const std::optional<QString> error = WriteWhole(path, bytes))
        return failed(QStringLiteral("Beim Schreiben: %1").arg(*error));
    path_ = path;
    readOnly_ = false;
    known_ = FingerprintOf(bytes);
    return Saved::Done;
}

// The recovery copy is one small JSON file of its own form:
//
//     {
//         "format": "pegulator-recovery",
//         "version": 1,
//         "path": "/home/erika/station.json",
//         "station": "{\n    \"format\": \"pegulator-station\", …"
//     }
//
// "path" is the station file the changes belong to (empty for a station
// never saved), "station" the station file's bytes as one JSON string. The
// file is named station-<pid>-<n>.json; beside it station-<pid>-<n>.json.lock
// is held by the run that writes it for as long as that run lives, so that a
// copy whose lock can be taken is one left by a run that ended.

StationRecovery::StationRecovery(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setInterval(kRecoveryDelayMs);
    connect(&timer_, &QTimer::timeout, this, &StationRecovery::Flush);
}

// Destroyed without Remove(), the changes were neither saved nor discarded:
// the copy stays, and is offered at the next start as after a crash.
StationRecovery::~StationRecovery() { Flush(); }

QString StationRecovery::Folder()
{
    const std::optional<std::string> folder = UserDataFolder();
    if (!folder)
        return {};
    return QString::fromStdString(*folder) + QStringLiteral("/wiederherstellung");
}

void StationRecovery::Changed(const Station& station, const QString& path)
{
    pending_ = station;
    pendingPath_ = path;
    timer_.start();
}

void StationRecovery::Flush()
{
    timer_.stop();
    if (!pending_)
        return;
    const QString folder = Folder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        qWarning("Pegulator: the folder of recovery copies cannot be made");
        return;
    }
    // A name of this run's own, held by its lock; a name still locked by
    // another run (a pid used again) is passed over.
    static int counter = 0;
    while (copyFile_.isEmpty()) {
        const QString name =
            QStringLiteral("%1/station-%2-%3.json").arg(folder).arg(QCoreApplication::applicationPid()).arg(++counter);
        auto lock = std::make_unique<QLockFile>(name + QStringLiteral(".lock"));
        lock->setStaleLockTime(0);
        if (lock->tryLock(0) && !QFileInfo::exists(name)) {
            copyFile_ = name;
            lock_ = std::move(lock);
        } else if (lock->error() == QLockFile::PermissionError || lock->error() == QLockFile::UnknownError) {
            qWarning("Pegulator: the lock of a recovery copy cannot be made");
            return;
        }
    }
    QJsonObject copy;
    copy.insert(QStringLiteral("format"), QLatin1String(kRecoveryFormatName));
    copy.insert(QStringLiteral("version"), kRecoveryFormatVersion);
    copy.insert(QStringLiteral("path"), pendingPath_);
    copy.insert(QStringLiteral("station"), QString::fromStdString(WriteStationFile(*pending_)));
    const QByteArray bytes = QJsonDocument(copy).toJson(QJsonDocument::Indented);
    if (WriteWhole(copyFile_, bytes.toStdString())) {
        qWarning("Pegulator: the recovery copy cannot be written");
        return;
    }
    pending_.reset();
}

void StationRecovery::Remove()
{
    timer_.stop();
    pending_.reset();
    if (copyFile_.isEmpty())
        return;
    QFile::remove(copyFile_);
    lock_.reset();  // unlocks, removing the lock file
    copyFile_.clear();
}

std::vector<StationRecovery::Left> StationRecovery::LeftBehind()
{
    std::vector<Left> left;
    const QString folder = Folder();
    if (folder.isEmpty())
        return left;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("station-*.json")}, QDir::Files, QDir::Time | QDir::Reversed);
    left.reserve(names.size());
    // Station bytes in a JSON string take at most twice their room.
    const std::size_t most = 2 * kStationFileLimit + 65536;
    const QString own = QStringLiteral("station-%1-").arg(QCoreApplication::applicationPid());
    for (const QString& name : names) {
        if (name.startsWith(own))
            continue;  // this run's own, taken up again by its window
        const QString file = dir.filePath(name);
        // A copy whose lock cannot be taken belongs to a run still going
        // (this one, or a second Pegulator).
        QLockFile probe(file + QStringLiteral(".lock"));
        probe.setStaleLockTime(0);
        if (!probe.tryLock(0))
            continue;
        // A copy that does not read is left where it is, not offered.
        const FileBytes read = ReadFileBytes(QFile::encodeName(file).toStdString(), most);
        if (!read.bytes)
            continue;
        const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(*read.bytes));
        const QJsonObject copy = json.object();
        if (!json.isObject() || copy.value(QLatin1String("format")).toString() != QLatin1String(kRecoveryFormatName) ||
            copy.value(QLatin1String("version")).toInt() != kRecoveryFormatVersion ||
            !copy.value(QLatin1String("path")).isString() || !copy.value(QLatin1String("station")).isString())
            continue;
        StationFileRead station = ReadStationFile(copy.value(QLatin1String("station")).toString().toStdString());
        if (station.error)
            continue;
        left.push_back({std::move(station.station), copy.value(QLatin1String("path")).toString(), file});
    }
    return left;
}

void StationRecovery::Discard(const Left& left)
{
    if (left.copyFile.isEmpty())
        return;
    QLockFile lock(left.copyFile + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    // Never a copy another run has taken up meanwhile.
    if (lock.tryLock(0))
        QFile::remove(left.copyFile);
}

QStringList RecentStations()
{
    QSettings* settings = WindowMemory::Settings();
    if (settings == nullptr)
        return {};
    QStringList recent;
    // The settings file may have been edited by hand: the same rules as
    // when the list is written.
    for (const QString& path : settings->value(QLatin1String(kRecentKey)).toStringList()) {
        if (recent.size() < kRecentMost && !path.isEmpty() && !recent.contains(path) && QFileInfo::exists(path))
            recent.append(path);
    }
    return recent;
}

void AddRecentStation(const QString& path)
{
    QSettings* settings = WindowMemory::Settings();
    if (settings == nullptr || path.isEmpty())
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = settings->value(QLatin1String(kRecentKey)).toStringList();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > kRecentMost)
        recent.removeLast();
    settings->setValue(QLatin1String(kRecentKey), recent);
    settings->sync();
}

}  // namespace peg
