// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyDatabase.h"

#include "SafeFile.h"
#include "StudyAside.h"
#include "StudyProgressFile.h"
#include "StudySchema.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <utility>

namespace {

using TKind = TStudyProgressFault::TKind;

// How long a write waits for another copy's to end: far longer than any
// write takes. Past it, the answer is stored with the next one.
constexpr int BusyWait = 5000; // ms

constexpr QLatin1String NotKept{"\n\nYou can go on learning, but the answers you give this time will not be kept."};

// SQLite's primary result codes, as Qt SQL gives them (the low byte of an
// extended code).
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteCannotOpen = 14;
constexpr int SqliteNotADatabase = 26;

int Code(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

bool Busy(const QSqlError &error)
{
    return Code(error) == SqliteBusy || Code(error) == SqliteLocked;
}

// A database that is not one, or is damaged: set aside, not reported as
// something that stops the saving.
bool Spoilt(const QSqlError &error)
{
    return Code(error) == SqliteNotADatabase || Code(error) == SqliteCorrupt;
}

// SQLite says "busy" at once, without waiting, where waiting could not help
// (a lock another connection would have to give up first), as when two
// copies make the database at the same moment: tried again until the wait
// is over.
bool ExecWaiting(QSqlQuery &query, const QString &statement)
{
    const QDeadlineTimer deadline(BusyWait);
    while (!query.exec(statement)) {
        if (!Busy(query.lastError()) || deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

QString Why(const QSqlError &error)
{
    const QString text = error.databaseText();
    return text.isEmpty() ? error.text() : text;
}

QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString CannotRead(const QString &path, const QString &what)
{
    return QStringLiteral("The progress database %1 cannot be read: %2.").arg(Shown(path), what);
}

QString CannotSave(const QString &path, const QString &what)
{
    return QStringLiteral("Your progress cannot be saved in %1: %2.").arg(Shown(path), what) + NotKept;
}

// SQLite keeps what is not yet written into the database itself beside it.
const QStringList &Companions()
{
    static const QStringList suffixes{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};
    return suffixes;
}

} // namespace

QString TStudyDatabase::DefaultFolder()
{
    return TStudyProgressFile::DefaultFolder();
}

TStudyDatabase::TStudyDatabase(const QString &folder) : m_folder(folder)
{
    static QAtomicInteger<quint64> made;
    m_connection = QStringLiteral("pelmora-progress-%1").arg(made.fetchAndAddRelaxed(1));
}

TStudyDatabase::~TStudyDatabase()
{
    close();
}

QString TStudyDatabase::Path() const
{
    return m_folder + QStringLiteral("/pelmora.db");
}

QString TStudyDatabase::OldPath() const
{
    return TStudyProgressFile(m_folder).Path();
}

QSqlDatabase TStudyDatabase::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

// This store's connection, not yet open: it is closed and removed again
// with the store.
QSqlDatabase TStudyDatabase::addConnection(TOpen how)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_open = true;
    setConnection(db, how);
    return db;
}

void TStudyDatabase::setConnection(QSqlDatabase &db, TOpen how) const
{
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyWait);
    if (how != TOpen::Written)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    // A file no one changes is named by a URI that says so.
    if (how == TOpen::Unchanging) {
        options += QStringLiteral(";QSQLITE_OPEN_URI");
        db.setDatabaseName(QUrl::fromLocalFile(Path()).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1"));
    } else {
        db.setDatabaseName(Path());
    }
    db.setConnectOptions(options);
}

void TStudyDatabase::close()
{
    if (!m_open)
        return;
    database().close();
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

std::optional<TStudyProgressFault> TStudyDatabase::Load(const QDateTime &now)
{
    const TStudyLoad loaded = Loaded(m_folder, now);
    Take(loaded);
    return loaded.fault;
}

TStudyLoad TStudyDatabase::Loaded(const QString &folder, const QDateTime &now)
{
    TStudyDatabase store(folder);
    TStudyLoad loaded;
    loaded.fault = store.load(now);
    loaded.progress = std::move(store.m_progress);
    loaded.seen = store.m_seen;
    loaded.reset = store.m_reset;
    loaded.saving = store.m_saving;
    return loaded;
}

// The connection is made again at the next write, in the taker's thread.
void TStudyDatabase::Take(const TStudyLoad &load)
{
    close();
    m_progress = load.progress;
    m_unsaved.clear();
    m_seen = load.seen;
    m_reset = load.reset;
    m_saving = load.saving;
}

std::optional<TStudyProgressFault> TStudyDatabase::load(const QDateTime &now)
{
    close();
    m_progress = {};
    m_unsaved.clear();
    m_seen = 0;
    m_reset = 0;
    m_saving = true;
    if (!SafeFile::Taken(Path()))
        return SafeFile::Taken(OldPath()) ? takeIn(now) : std::nullopt;
    // A pipe would hold the program up, and a device be read for ever.
    if (!QFileInfo(Path()).isFile())
        return setAside(QStringLiteral("it is not a regular file"), now);
    // A file that cannot be written is read as it is.
    return open(QFileInfo(Path()).isWritable() ? TOpen::Written : TOpen::ReadOnly, now);
}

// Opens the database there is and checks it: a file that is not a
// database fails its first read, a damaged one the check of its pages.
TStudyDatabase::TOpened TStudyDatabase::connect(TOpen how)
{
    QSqlDatabase db = addConnection(how);
    if (!db.open())
        return {TOpened::Failed, Why(db.lastError())};
    QSqlQuery query(db);
    bool read = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    // Read in a folder that cannot be written, the journal's shared index
    // cannot be made beside it: such a file is read as one that no one
    // changes, as no one can but its owner.
    if (!read && how == TOpen::ReadOnly && Code(query.lastError()) == SqliteCannotOpen) {
        query.finish();
        db.close();
        setConnection(db, TOpen::Unchanging);
        read = db.open() && query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    }
    if (!read)
        return {Spoilt(query.lastError()) ? TOpened::Spoilt : TOpened::Failed, Why(query.lastError())};
    const int version = query.value(0).toInt();
    // Only what SQLite calls damaged is set aside: a check that could not
    // run (another copy holding the database) leaves it as it is.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next())
        return {Spoilt(query.lastError()) ? TOpened::Spoilt : TOpened::Failed, Why(query.lastError())};
    if (const QString verdict = query.value(0).toString(); verdict != QLatin1String("ok"))
        return {TOpened::Spoilt, QStringLiteral("it fails its check (%1)").arg(verdict)};
    return {TOpened::Checked, {}, version};
}

// Opens the database there is, brings an older one up to this version, and
// reads the answers that count.
std::optional<TStudyProgressFault> TStudyDatabase::open(TOpen how, const QDateTime &now)
{
    const TOpened opened = connect(how);
    if (opened.state == TOpened::Spoilt)
        return setAside(opened.why, now);
    if (opened.state == TOpened::Failed)
        return stop(TKind::Unwritable, CannotRead(Path(), opened.why) + NotKept);
    std::optional<TStudyProgressFault> fault;
    if (opened.version > StudySchema::Version) {
        fault = stop(TKind::Newer,
                     CannotRead(Path(), QStringLiteral("it is of version %1, and this program knows %2")
                                            .arg(opened.version)
                                            .arg(StudySchema::Version))
                         + QStringLiteral("\n\nA newer version of this program wrote it, so it is left as it is.")
                         + NotKept);
    } else if (how == TOpen::ReadOnly) {
        fault = stop(TKind::Unwritable, CannotSave(Path(), QStringLiteral("the file cannot be written")));
    } else if (std::optional<TStudyProgressFault> made = create()) {
        return made;
    }
    // A newer database's answers are read if they still read as this version's.
    QSqlError error;
    if (opened.version > 0 && !readCounted(true, &error) && !fault) {
        if (Spoilt(error))
            return setAside(Why(error), now);
        return stop(TKind::Unwritable, CannotRead(Path(), Why(error)) + NotKept);
    }
    return fault;
}

// Sets the connection up for writing and brings the database, new or older,
// to this version, each step in a transaction of its own.
std::optional<TStudyProgressFault> TStudyDatabase::create()
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    // The journal beside the database lets a reader read while another copy
    // writes; every commit is synced to the disk before the answer's result
    // shows (FULL: NORMAL would leave the last commits to a power cut).
    const QStringList setUp{QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("PRAGMA synchronous = FULL"),
                            QStringLiteral("PRAGMA foreign_keys = ON")};
    for (const QString &statement : setUp) {
        if (!ExecWaiting(query, statement))
            return stop(TKind::Unwritable, CannotSave(Path(), Why(query.lastError())));
    }
    for (;;) {
        if (!ExecWaiting(query, QStringLiteral("BEGIN IMMEDIATE")))
            return stop(TKind::Unwritable, CannotSave(Path(), Why(query.lastError())));
        // Read again in the transaction: another copy may have just done it.
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
            const QString why = Why(query.lastError());
            db.rollback();
            return stop(TKind::Unwritable, CannotSave(Path(), why));
        }
        const int version = query.value(0).toInt();
        query.finish();
        if (version >= StudySchema::Version) {
            db.commit();
            return std::nullopt;
        }
        bool done = true;
        for (const QString &statement : StudySchema::Steps()[version])
            done = done && query.exec(statement);
        done = done && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
        if (!done || !db.commit()) {
            const QString why = Why(query.lastError().isValid() ? query.lastError() : db.lastError());
            db.rollback();
            return stop(TKind::Unwritable, CannotSave(Path(), why));
        }
    }
}

// The answers that count and are not yet read, or all of them (after
// another copy's reset), into the progress; and the last reset.
bool TStudyDatabase::readCounted(bool all, QSqlError *error)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT coalesce(max(id), 0) FROM reset")) || !query.next()) {
        *error = query.lastError();
        return false;
    }
    const qint64 reset = query.value(0).toLongLong();
    if (reset != m_reset) {
        all = true;
        m_reset = reset;
    }
    if (all) {
        m_progress = {};
        m_seen = 0;
    }
    query.prepare(QStringLiteral("SELECT seq, id, time, item, is_right, given FROM answer"
                                 " WHERE reset IS NULL AND seq > ? ORDER BY seq"));
    query.addBindValue(m_seen);
    if (!query.exec()) {
        *error = query.lastError();
        return false;
    }
    while (query.next()) {
        m_seen = query.value(0).toLongLong();
        // An item this program does not know (a newer one's) is left in the
        // database, unread.
        const std::optional<TStudyItem> item = TStudyItem::FromKey(query.value(3).toString());
        if (!item)
            continue;
        TStudyAnswer answer;
        answer.id = QUuid::fromString(query.value(1).toString());
        answer.when = QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong(), Qt::UTC);
        answer.item = *item;
        answer.right = query.value(4).toInt() != 0;
        answer.given = query.value(5).toString();
        m_progress.Add(answer);
    }
    if (query.lastError().isValid()) {
        *error = query.lastError();
        return false;
    }
    return true;
}

// The older progress file's answers, into a new database in one
// transaction; the file is then renamed, never deleted. A file that cannot
// be read is set aside as it always was, with its message.
std::optional<TStudyProgressFault> TStudyDatabase::takeIn(const QDateTime &now)
{
    TStudyProgressFile old(m_folder);
    std::optional<TStudyProgressFault> fault = old.Load(now);
    if (fault && fault->kind == TKind::Newer)
        return fault;
    m_unsaved = old.Progress().Answers();
    m_progress = old.Progress();
    if (m_unsaved.isEmpty())
        return fault;
    if (std::optional<TStudyProgressFault> stopped = save())
        return stopped;
    const QString imported = StudyAsideStem(OldPath(), QStringLiteral("imported"), now);
    if (SafeFile::Taken(OldPath()) && !SafeFile::Taken(imported))
        (void)SafeFile::Rename(OldPath(), imported);
    return fault;
}

std::optional<TStudyProgressFault> TStudyDatabase::setAside(const QString &what, const QDateTime &now)
{
    close();
    const QString aside = StudyAsideName(Path(), QStringLiteral("corrupt"), now, Companions());
    if (const std::optional<QString> why = SafeFile::Rename(Path(), aside))
        return stop(TKind::Unreadable,
                    CannotRead(Path(), what)
                        + QStringLiteral("\n\nIt could not be set aside (%1), so it is left as it is.").arg(*why)
                        + NotKept);
    for (const QString &suffix : Companions()) {
        if (SafeFile::Taken(Path() + suffix))
            (void)SafeFile::Rename(Path() + suffix, aside + suffix);
    }
    TStudyProgressFault fault;
    fault.kind = TKind::Unreadable;
    fault.message = CannotRead(Path(), what)
                    + QStringLiteral("\n\nIt is kept as %1, and a new progress database is begun.").arg(Shown(aside));
    fault.aside = aside;
    return fault;
}

std::optional<TStudyProgressFault> TStudyDatabase::Reset(const QDateTime &now, int *setAside)
{
    if (setAside)
        *setAside = 0;
    if (!m_saving)
        return stop(TKind::Unwritable, CannotSave(Path(), QStringLiteral("it is not written while it cannot be")));
    if (SafeFile::Taken(Path())) {
        if (!m_open) {
            if (std::optional<TStudyProgressFault> fault = open(TOpen::Written, now))
                return fault;
        }
        QSqlDatabase db = database();
        QSqlQuery query(db);
        const auto cannot = [this](const QSqlError &error) {
            TStudyProgressFault fault;
            fault.kind = TKind::Unwritable;
            fault.message = QStringLiteral("Your progress cannot be reset: %1 cannot be written (%2).")
                                .arg(Shown(Path()), Why(error));
            return fault;
        };
        if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return cannot(query.lastError());
        query.prepare(QStringLiteral("INSERT INTO reset (time) VALUES (?)"));
        query.addBindValue(now.toMSecsSinceEpoch());
        bool done = query.exec();
        const qint64 reset = query.lastInsertId().toLongLong();
        if (done) {
            query.prepare(QStringLiteral("UPDATE answer SET reset = ? WHERE reset IS NULL"));
            query.addBindValue(reset);
            done = query.exec();
        }
        const int count = query.numRowsAffected();
        if (!done || !db.commit()) {
            const QSqlError error = query.lastError().isValid() ? query.lastError() : db.lastError();
            db.rollback();
            return cannot(error);
        }
        if (setAside)
            *setAside = count;
        m_reset = reset;
    }
    m_progress = {};
    m_unsaved.clear();
    m_saving = true;
    return std::nullopt;
}

std::optional<TStudyProgressFault> TStudyDatabase::Record(const TStudyAnswer &answer)
{
    m_progress.Add(answer);
    if (!m_saving)
        return std::nullopt;
    m_unsaved.append(answer);
    return save();
}

// Stores the answers not yet stored, in one transaction that also reads
// what other copies stored since.
std::optional<TStudyProgressFault> TStudyDatabase::save()
{
    if (!m_open) {
        if (!QDir().mkpath(m_folder))
            return stop(TKind::Unwritable, CannotSave(m_folder, QStringLiteral("the folder cannot be made")));
        QSqlDatabase db = addConnection(TOpen::Written);
        if (!db.open())
            return stop(TKind::Unwritable, CannotSave(Path(), Why(db.lastError())));
        if (std::optional<TStudyProgressFault> fault = create())
            return fault;
    }
    QSqlDatabase db = database();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        // Another copy has held the database far longer than a write takes:
        // these answers are stored with the next.
        if (Busy(query.lastError()))
            return std::nullopt;
        return stop(TKind::Unwritable, CannotSave(Path(), Why(query.lastError())));
    }
    const auto fail = [&](const QSqlError &error) {
        db.rollback();
        if (Busy(error))
            return std::optional<TStudyProgressFault>();
        return std::optional(stop(TKind::Unwritable, CannotSave(Path(), Why(error))));
    };
    // An answer another copy stored already (taken in twice) is there once.
    query.prepare(QStringLiteral("INSERT INTO answer (id, time, item, is_right, given) VALUES (?, ?, ?, ?, ?)"
                                 " ON CONFLICT (id) DO NOTHING"));
    for (const TStudyAnswer &answer : std::as_const(m_unsaved)) {
        query.addBindValue(answer.id.toString(QUuid::WithoutBraces));
        query.addBindValue(answer.when.toMSecsSinceEpoch());
        query.addBindValue(answer.item.Key());
        query.addBindValue(answer.right ? 1 : 0);
        // Nothing given is an empty text, not SQL's NULL.
        query.addBindValue(answer.given.isNull() ? QStringLiteral("") : answer.given);
        if (!query.exec())
            return fail(query.lastError());
    }
    // Another copy's reset since the last read drops what counted before it,
    // and keeps this copy's answers, stored after it.
    QSqlError error;
    if (!readCounted(false, &error))
        return fail(error);
    if (!db.commit())
        return fail(db.lastError());
    m_unsaved.clear();
    return std::nullopt;
}

std::optional<QString> TStudyDatabase::Read(const QString &folder, TStudyProgress &progress)
{
    TStudyDatabase store(folder);
    if (!SafeFile::Taken(store.Path())) {
        if (!SafeFile::Taken(store.OldPath()))
            return std::nullopt;
        // Not yet taken in: read as it is, without the lock or setting anything aside.
        return TStudyProgressFile::Read(store.OldPath(), progress);
    }
    if (!QFileInfo(store.Path()).isFile())
        return QStringLiteral("cannot read %1: it is not a regular file").arg(store.Path());
    QSqlDatabase db = store.addConnection(TOpen::ReadOnly);
    QSqlError error;
    if (!db.open())
        error = db.lastError();
    else if (!store.readCounted(true, &error))
        return QStringLiteral("cannot read %1: %2").arg(store.Path(), Why(error));
    if (error.isValid())
        return QStringLiteral("cannot read %1: %2").arg(store.Path(), Why(error));
    progress = store.m_progress;
    return std::nullopt;
}

TStudyProgressFault TStudyDatabase::stop(TStudyProgressFault::TKind kind, const QString &message)
{
    m_saving = false;
    TStudyProgressFault fault;
    fault.kind = kind;
    fault.message = message;
    return fault;
}
