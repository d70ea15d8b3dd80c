// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyProgress.h"
#include "StudyProgressFault.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class QSqlDatabase;
class QSqlError;

// What a load found: the answers that count, what to tell, and where a
// store that takes it goes on from.
struct TStudyLoad
{
    TStudyProgress progress;
    std::optional<TStudyProgressFault> fault;
    qint64 seen = 0;
    qint64 reset = 0;
    bool saving = true;
};

// Where a learner's progress is kept: pelmora.db, an SQLite database in the
// program's data folder (StudySchema), through Qt SQL. Every answer is a
// row, stored and on the disk before Record returns (WAL journal, synced
// at every commit), so that neither a crash nor a power cut loses an answer
// whose result was shown; the records are worked out from the answers as
// they are read. Several copies of the program may write at once: each
// takes the answers the others stored since, and begins again when another
// has reset the progress. Loading writes nothing unless there is an older
// progress.json to take in; the database is made at the first answer.
//
// What goes wrong is told once, as a fault for the window to show: a file
// that is not a database, or fails its check, is set aside whole under a
// name with the time in it and a new one begun; a newer program's database,
// or one that cannot be written (a read-only file, a folder that cannot be
// written, a full disk), is left as it is, and the answers of this session
// are kept in memory only. Nothing is ever half-written: each answer is one
// transaction.
//
// The progress.json of earlier versions is taken in at the first load that
// finds it and no database, in one transaction, and then renamed
// "progress.json.imported-<UTC time>Z", never deleted.
class TStudyDatabase
{
public:
    // The program's own data folder: $XDG_DATA_HOME (else ~/.local/share)
    // and the application's name.
    static QString DefaultFolder();

    explicit TStudyDatabase(const QString &folder = DefaultFolder());
    ~TStudyDatabase();
    TStudyDatabase(const TStudyDatabase &) = delete;
    TStudyDatabase &operator=(const TStudyDatabase &) = delete;

    QString Folder() const { return m_folder; }
    QString Path() const;
    // The progress file of earlier versions, in the same folder.
    QString OldPath() const;
    const TStudyProgress &Progress() const { return m_progress; }
    // False once a fault has stopped the saving: answers are then kept in
    // memory only.
    bool IsSaving() const { return m_saving; }

    // Reads the answers that count, if there is a database; else takes in
    // an older progress file, if there is one. now names a file set aside.
    [[nodiscard]] std::optional<TStudyProgressFault> Load(const QDateTime &now);
    // Load in two halves, for a window that shows before a long history is
    // read: Loaded does the work in any thread, on a connection of its own,
    // and Take gives its result to this store.
    static TStudyLoad Loaded(const QString &folder, const QDateTime &now);
    void Take(const TStudyLoad &load);
    // Begins again with no answers: those that counted stay in the database,
    // set aside by a reset of that time (their number in setAside), and no
    // longer count. Without a database nothing is done on disk. A fault
    // leaves database and progress as they were.
    [[nodiscard]] std::optional<TStudyProgressFault> Reset(const QDateTime &now, int *setAside = nullptr);
    // Adds the answer and stores it, and takes the answers another copy has
    // stored meanwhile into Progress() too.
    [[nodiscard]] std::optional<TStudyProgressFault> Record(const TStudyAnswer &answer);

    // The answers that count in the folder, read without writing anything
    // (for a report): from the database, or from an older progress file not
    // yet taken in. Says why it cannot, naming the file.
    static std::optional<QString> Read(const QString &folder, TStudyProgress &progress);

private:
    // Unchanging: read-only where SQLite cannot make the journal's shared
    // index, read as a file no one changes.
    enum class TOpen { Written, ReadOnly, Unchanging };
    struct TOpened
    {
        enum { Checked, Spoilt, Failed } state;
        QString why;
        int version = 0;
    };

    QSqlDatabase database() const;
    QSqlDatabase addConnection(TOpen how);
    void setConnection(QSqlDatabase &db, TOpen how) const;
    std::optional<TStudyProgressFault> load(const QDateTime &now);
    TOpened connect(TOpen how);
    std::optional<TStudyProgressFault> open(TOpen how, const QDateTime &now);
    std::optional<TStudyProgressFault> create();
    std::optional<TStudyProgressFault> takeIn(const QDateTime &now);
    bool readCounted(bool all, QSqlError *error);
    std::optional<TStudyProgressFault> setAside(const QString &what, const QDateTime &now);
    std::optional<TStudyProgressFault> save();
    void close();
    TStudyProgressFault stop(TStudyProgressFault::TKind kind, const QString &message);

    QString m_folder;
    // This object's own Qt SQL connection.
    QString m_connection;
    bool m_open = false;
    TStudyProgress m_progress;
    // The answers recorded since the last commit that stored them.
    QList<TStudyAnswer> m_unsaved;
    // The last answer row read, and the last reset known: a newer reset
    // tells that another copy has begun again.
    qint64 m_seen = 0;
    qint64 m_reset = 0;
    bool m_saving = true;
};
