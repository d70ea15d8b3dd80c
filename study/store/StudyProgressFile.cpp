// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyProgressFile.h"

#include "SafeFile.h"
#include "StudyAside.h"
#include "StudyProgressError.h"
#include "StudyProgressReader.h"
#include "StudyProgressWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

using TKind = TStudyProgressFault::TKind;

// How long a save waits for another copy's to end: far longer than any
// save takes.
constexpr int LockWait = 5000; // ms

// A lock file whose owner cannot be read from it (a copy killed between
// making it and writing its process id into it) is taken as stale this
// soon after it was made, within the wait, rather than after QLockFile's
// half a minute. Only this file's own saves and set-asides take the lock,
// each in milliseconds, so no copy's live lock is this old.
constexpr int StaleLock = LockWait / 5; // ms

// What a reset's set-aside file is named for ("progress.json.reset-<time>Z").
constexpr QLatin1String ResetAside{"reset"};

constexpr QLatin1String NotKept{"\n\nYou can go on learning, but the answers you give this time will not be kept."};

// Why a lock file could not be made, once QLockFile has failed other than
// for another copy's lock: it leaves the system's reason in errno, such as
// a full disk, where the lock file's few bytes found no room.
QString LockError()
{
    return SafeFile::LastError(QStringLiteral("nothing can be written in the folder"));
}

QString CannotRead(const QString &path, const QString &what)
{
    return QStringLiteral("The progress file %1 cannot be read: %2.").arg(QDir::toNativeSeparators(path), what);
}

} // namespace

struct TStudyProgressFile::Reading
{
    enum TState { Missing, Read, Newer, Unreadable };

    TState state = Missing;
    TStudyProgress progress;
    QString what; // why it is Newer or Unreadable
};

QString TStudyProgressFile::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/'
           + QCoreApplication::applicationName();
}

TStudyProgressFile::TStudyProgressFile(const QString &folder) : m_folder(folder) {}

QString TStudyProgressFile::Path() const
{
    return m_folder + QStringLiteral("/progress.json");
}

QString TStudyProgressFile::lockPath() const
{
    return Path() + QStringLiteral(".lock");
}

std::optional<TStudyProgressFault> TStudyProgressFile::Load(const QDateTime &now)
{
    m_progress = {};
    m_unsaved.clear();
    m_inFile = {};
    m_saving = true;
    // Reading needs no lock: a save replaces the whole file at once.
    const Reading reading = read(Path());
    if (reading.state != Reading::Unreadable)
        return take(reading, now);
    // It is set aside under the lock, and read again there: another copy may
    // have set it aside a moment ago and begun a new one.
    QLockFile lock(lockPath());
    lock.setStaleLockTime(StaleLock);
    if (!lock.tryLock(LockWait))
        return stop(TKind::Unreadable,
                    CannotRead(Path(), reading.what)
                        + QStringLiteral("\n\nIt could not be set aside either, so it is left as it is.") + NotKept);
    return take(read(Path()), now);
}

// Under the lock, so that no other copy's save comes between: the file is
// set aside whole and the next answer begins a new one. What cannot be set
// aside is left as it was, and so is the progress.
std::optional<TStudyProgressFault> TStudyProgressFile::Reset(const QDateTime &now, QString *aside)
{
    if (aside)
        aside->clear();
    if (SafeFile::Taken(Path())) {
        const auto cannot = [this](const QString &why) {
            TStudyProgressFault fault;
            fault.kind = TKind::Unwritable;
            fault.message = QStringLiteral("Your progress cannot be reset: %1 cannot be set aside (%2).")
                                .arg(QDir::toNativeSeparators(Path()), why);
            return fault;
        };
        QLockFile lock(lockPath());
        lock.setStaleLockTime(StaleLock);
        errno = 0;
        if (!lock.tryLock(LockWait))
            return cannot(lock.error() == QLockFile::LockFailedError
                              ? QStringLiteral("another copy of the program is saving to it")
                              : LockError());
        const QString to = StudyAsideName(Path(), ResetAside, now);
        if (const std::optional<QString> why = SafeFile::Rename(Path(), to))
            return cannot(*why);
        if (aside)
            *aside = to;
    }
    m_progress = {};
    m_unsaved.clear();
    m_inFile = {};
    m_saving = true;
    return std::nullopt;
}

std::optional<TStudyProgressFault> TStudyProgressFile::Record(const TStudyAnswer &answer)
{
    m_progress.Add(answer);
    if (!m_saving)
        return std::nullopt;
    m_unsaved.append(answer);
    return save(answer.when);
}

std::optional<QString> TStudyProgressFile::Read(const QString &path, TStudyProgress &progress)
{
    const Reading reading = read(path);
    if (reading.state == Reading::Missing || reading.state == Reading::Read) {
        progress = reading.progress;
        return std::nullopt;
    }
    return QStringLiteral("cannot read %1: %2").arg(path, reading.what);
}

TStudyProgressFile::Reading TStudyProgressFile::read(const QString &path)
{
    Reading reading;
    QFile file(path);
    if (!SafeFile::Taken(path))
        return reading;
    reading.state = Reading::Unreadable;
    // A pipe would hold the program up, and a device read for ever.
    if (!QFileInfo(path).isFile()) {
        reading.what = QStringLiteral("it is not a regular file");
        return reading;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        reading.what = file.errorString();
        return reading;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reading.what = file.errorString();
        return reading;
    }
    try {
        reading.progress = TStudyProgressReader::Read(bytes);
        reading.state = Reading::Read;
    } catch (const EStudyProgressError &error) {
        reading.state = error.IsNewer() ? Reading::Newer : Reading::Unreadable;
        reading.what = error.Message();
    }
    return reading;
}

std::optional<TStudyProgressFault> TStudyProgressFile::take(const Reading &reading, const QDateTime &now)
{
    switch (reading.state) {
    case Reading::Missing:
        break;
    case Reading::Read:
        m_progress.Merge(reading.progress);
        if (!reading.progress.IsEmpty())
            m_inFile = reading.progress.Answers().constLast().id;
        break;
    case Reading::Newer:
        return stop(TKind::Newer,
                    CannotRead(Path(), reading.what)
                        + QStringLiteral("\n\nA newer version of this program wrote it, so it is left as it is.")
                        + NotKept);
    case Reading::Unreadable:
        return setAside(reading.what, now);
    }
    return std::nullopt;
}

// Under the lock.
std::optional<TStudyProgressFault> TStudyProgressFile::setAside(const QString &what, const QDateTime &now)
{
    const QString aside = StudyAsideName(Path(), QStringLiteral("corrupt"), now);
    if (const std::optional<QString> why = SafeFile::Rename(Path(), aside))
        return stop(TKind::Unreadable,
                    CannotRead(Path(), what)
                        + QStringLiteral("\n\nIt could not be set aside (%1), so it is left as it is.").arg(*why)
                        + NotKept);
    TStudyProgressFault fault;
    fault.kind = TKind::Unreadable;
    fault.message = CannotRead(Path(), what)
                    + QStringLiteral("\n\nIt is kept as %1, and a new progress file is begun.")
                          .arg(QDir::toNativeSeparators(aside));
    fault.aside = aside;
    return fault;
}

std::optional<TStudyProgressFault> TStudyProgressFile::save(const QDateTime &now)
{
    const QString cannotSave = QStringLiteral("Your progress cannot be saved in %1: %2.");
    const QString folder = QDir::toNativeSeparators(m_folder);
    if (!QDir().mkpath(m_folder))
        return stop(TKind::Unwritable, cannotSave.arg(folder, QStringLiteral("the folder cannot be made")) + NotKept);
    QLockFile lock(lockPath());
    lock.setStaleLockTime(StaleLock);
    errno = 0;
    if (!lock.tryLock(LockWait)) {
        // Another copy has held the lock far longer than a save takes: this
        // answer is saved with the next one.
        if (lock.error() == QLockFile::LockFailedError)
            return std::nullopt;
        return stop(TKind::Unwritable, cannotSave.arg(folder, LockError()) + NotKept);
    }
    const Reading reading = read(Path());
    if (resetSince(reading)) {
        m_progress = {};
        for (const TStudyAnswer &answer : std::as_const(m_unsaved))
            m_progress.Add(answer);
    }
    std::optional<TStudyProgressFault> fault = take(reading, now);
    if (!m_saving)
        return fault;
    const QByteArray bytes = TStudyProgressWriter::Write(m_progress);
    if (const std::optional<QString> why = SafeFile::Write(Path(), bytes))
        return stop(TKind::Unwritable, cannotSave.arg(QDir::toNativeSeparators(Path()), *why) + NotKept);
    m_unsaved.clear();
    m_inFile = m_progress.Answers().constLast().id;
    return fault;
}

// Under the lock. Another copy has reset the progress since this one last
// read or wrote the file when the file no longer holds an answer it held
// then and a file set aside by a reset does. A file set aside as
// unreadable, or taken away by hand, is no reset: this copy then saves all
// it has, which is all the file held.
bool TStudyProgressFile::resetSince(const Reading &reading) const
{
    if (m_inFile.isNull() || reading.state == Reading::Newer || reading.state == Reading::Unreadable)
        return false;
    if (reading.state == Reading::Read && reading.progress.Holds(m_inFile))
        return false;
    const QDir folder(m_folder);
    const QString resets = QFileInfo(Path()).fileName() + u'.' + ResetAside + QStringLiteral("-*");
    // Newest first: the names carry the time.
    const QStringList names = folder.entryList({resets}, QDir::Files, QDir::Name | QDir::Reversed);
    return std::any_of(names.cbegin(), names.cend(), [&](const QString &name) {
        const Reading aside = read(folder.filePath(name));
        return aside.state == Reading::Read && aside.progress.Holds(m_inFile);
    });
}

TStudyProgressFault TStudyProgressFile::stop(TStudyProgressFault::TKind kind, const QString &message)
{
    m_saving = false;
    TStudyProgressFault fault;
    fault.kind = kind;
    fault.message = message;
    return fault;
}
