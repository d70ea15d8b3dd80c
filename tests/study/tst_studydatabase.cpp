// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyStoreFixture.h"

#include "FullDisk.h"
#include "ReadOnlyFolder.h"
#include "StudyDatabase.h"
#include "StudyProgressWriter.h"
#include "StudySchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <optional>

#include <unistd.h>

namespace {

using TKind = TStudyProgressFault::TKind;

// Runs one statement on the database at `path` outside the program's own
// code, and gives its first value.
QVariant Sql(const QString &path, const QString &statement)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(statement) && query.next())
                value = query.value(0);
            else if (query.lastError().isValid())
                value = query.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test"));
    return value;
}

// The files in the folder, the database's companions left out.
QStringList Files(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    names.removeIf([](const QString &name) { return name.endsWith(u"-wal") || name.endsWith(u"-shm"); });
    return names;
}

} // namespace

class tst_StudyDatabase : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_folder;
    int m_case = 0;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_root.isValid());
        m_folder = m_root.filePath(QStringLiteral("case%1/pelmora").arg(++m_case));
    }

    void defaultFolder()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.path()));
        QCOMPARE(TStudyDatabase().Path(), m_root.filePath(QCoreApplication::applicationName() + "/pelmora.db"));
    }

    // Opening leaves nothing on disk; the first answer makes the database,
    // of this version, and every answer is there for the next start,
    // member for member.
    void everyAnswerStored()
    {
        TStudyDatabase store(m_folder);
        QVERIFY(!store.Load(StoreNow));
        QVERIFY(!QFileInfo::exists(m_folder));
        TStudyProgress expected;
        for (int n = 0; n < 5; ++n) {
            const TStudyAnswer answer = madeAnswer(QStringLiteral("each"), n,
                                                   n % 2 ? QStringLiteral("Salem") : QString());
            QVERIFY(!store.Record(answer));
            expected.Add(answer);
        }
        compareProgress(store.Progress(), expected);
        compareProgress(savedIn<TStudyDatabase>(m_folder), expected);
        QCOMPARE(Sql(store.Path(), QStringLiteral("PRAGMA user_version")).toInt(), StudySchema::Version);
        QCOMPARE(Sql(store.Path(), QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        QCOMPARE(Sql(store.Path(), QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // A database made before any table (version 0, as SQLite makes an empty
    // file) is brought to this version at the first answer.
    void migratesFromTheVersionBefore()
    {
        QVERIFY(QDir().mkpath(m_folder));
        const QString path = m_folder + "/pelmora.db";
        QCOMPARE(Sql(path, QStringLiteral("PRAGMA user_version")).toInt(), 0);
        TStudyDatabase store(m_folder);
        QVERIFY(!store.Load(StoreNow));
        QVERIFY(!store.Record(madeAnswer(QStringLiteral("m"), 0)));
        QCOMPARE(Sql(path, QStringLiteral("PRAGMA user_version")).toInt(), StudySchema::Version);
        QCOMPARE(savedIn<TStudyDatabase>(m_folder).Answers().size(), 1);
    }

    // The older progress file is taken in whole, and kept under a new name.
    void takesInTheOldFile()
    {
        const TStudyProgress old = madeAnswers(QStringLiteral("old"), 30);
        put(m_folder + "/progress.json", TStudyProgressWriter::Write(old));
        TStudyDatabase store(m_folder);
        QVERIFY(!store.Load(StoreNow));
        compareProgress(store.Progress(), old);
        QCOMPARE(Files(m_folder), QStringList({"pelmora.db", "progress.json.imported-2026-12-17T09-30-00Z"}));
        compareProgress(savedIn<TStudyDatabase>(m_folder), old);
        QVERIFY(!store.Record(madeAnswer(QStringLiteral("new"), 0)));
        QCOMPARE(savedIn<TStudyDatabase>(m_folder).Answers().size(), 31);
    }

    // An older file that cannot be read is set aside as it always was, with
    // its message, and nothing is taken in.
    void oldFileUnreadable()
    {
        put(m_folder + "/progress.json", "{\"format\": 1, \"answers\": [");
        TStudyDatabase store(m_folder);
        const std::optional<TStudyProgressFault> fault = store.Load(StoreNow);
        QVERIFY(fault);
        QCOMPARE(fault->kind, TKind::Unreadable);
        QVERIFY2(fault->message.contains(m_folder + "/progress.json"), qPrintable(fault->message));
        QCOMPARE(Files(m_folder), QStringList{"progress.json.corrupt-2026-12-17T09-30-00Z"});
        QVERIFY(store.Progress().IsEmpty());
        QVERIFY(store.IsSaving());
    }

    // A file that is not a database, or is damaged, is set aside whole with
    // the time in its name, told once, and a new one begun.
    void spoilt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("damage"); // bytes overwritten in a stored database, from its end
        QTest::newRow("text") << QByteArray("not a database\n") << 0;
        QTest::newRow("empty header") << QByteArray(100, '\0') << 0;
        QTest::newRow("damaged page") << QByteArray() << 1500;
    }
    void spoilt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, damage);
        const QString path = m_folder + "/pelmora.db";
        if (damage) {
            {
                TStudyDatabase store(m_folder);
                QVERIFY(!store.Load(StoreNow));
                for (int n = 0; n < 200; ++n)
                    QVERIFY(!store.Record(madeAnswer(QStringLiteral("d"), n)));
            }
            QCOMPARE(Sql(path, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).toInt(), 0);
            bytes = bytesOf(path);
            bytes.replace(bytes.size() - damage, damage - 100, QByteArray(damage - 100, '\x5a'));
        }
        put(path, bytes);
        TStudyDatabase store(m_folder);
        const std::optional<TStudyProgressFault> fault = store.Load(StoreNow);
        QVERIFY(fault);
        QCOMPARE(fault->kind, TKind::Unreadable);
        QVERIFY2(fault->message.contains(path), qPrintable(fault->message));
        QCOMPARE(fault->aside, path + ".corrupt-2026-12-17T09-30-00Z");
        QCOMPARE(bytesOf(fault->aside), bytes);
        QVERIFY(store.IsSaving());
        QVERIFY(!store.Record(madeAnswer(QStringLiteral("fresh"), 1)));
        QCOMPARE(idsOf(savedIn<TStudyDatabase>(m_folder).Answers()), QList{madeAnswer(QStringLiteral("fresh"), 1).id});
    }

    // A newer program's database, or a file that cannot be written, is read
    // as it is and told of once; nothing is written to it.
    void leftAsItIs_data()
    {
        QTest::addColumn<bool>("newer");
        QTest::newRow("newer version") << true;
        QTest::newRow("read-only") << false;
    }
    void leftAsItIs()
    {
        QFETCH(bool, newer);
        const QString path = m_folder + "/pelmora.db";
        {
            TStudyDatabase store(m_folder);
            QVERIFY(!store.Load(StoreNow));
            for (int n = 0; n < 3; ++n)
                QVERIFY(!store.Record(madeAnswer(QStringLiteral("a"), n)));
        }
        // Root writes a file whatever its permissions: for root the folder
        // is made read-only.
        std::optional<ReadOnlyFolder> readOnly;
        if (newer) {
            Sql(path, QStringLiteral("PRAGMA user_version = %1").arg(StudySchema::Version + 1));
        } else if (::geteuid() == 0) {
            readOnly.emplace(m_folder);
            if (!readOnly->Error().isEmpty())
                QSKIP(qPrintable(readOnly->Error()));
        } else {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        }
        const auto restore = qScopeGuard([&] { QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner); });
        QCOMPARE(QFileInfo(path).isWritable(), newer);
        const QByteArray before = bytesOf(path);

        TStudyDatabase store(m_folder);
        const std::optional<TStudyProgressFault> fault = store.Load(StoreNow);
        QVERIFY(fault);
        QCOMPARE(fault->kind, newer ? TKind::Newer : TKind::Unwritable);
        QVERIFY2(fault->message.contains(path), qPrintable(fault->message));
        QVERIFY(!store.IsSaving());
        QVERIFY2(store.Progress().Answers().size() == 3, qPrintable(fault->message));
        QVERIFY(!store.Record(madeAnswer(QStringLiteral("a"), 3)));
        QCOMPARE(store.Progress().Answers().size(), 4);
        QVERIFY(store.Reset(StoreNow));
        QCOMPARE(bytesOf(path), before);
    }

    // A folder that cannot be written, or a full disk, is told of once, at
    // the first answer it stops; the learner plays on with the answers in
    // memory, and nothing is half-written.
    void unwritableFolder()
    {
        put(QFileInfo(m_folder).path(), "a file where the folder would be");
        TStudyDatabase store(m_folder);
        QVERIFY(!store.Load(StoreNow));
        const std::optional<TStudyProgressFault> fault = store.Record(madeAnswer(QStringLiteral("u"), 0));
        QVERIFY(fault);
        QCOMPARE(fault->kind, TKind::Unwritable);
        QVERIFY2(fault->message.contains(m_folder), qPrintable(fault->message));
        QVERIFY(!store.IsSaving());
        QVERIFY(!store.Record(madeAnswer(QStringLiteral("u"), 1)));
        QCOMPARE(store.Progress().Answers().size(), 2);
    }
    void fullDisk()
    {
        FullDisk disk(QFileInfo(m_folder).path());
        if (!disk.Error().isEmpty())
            QSKIP(qPrintable(disk.Error()));
        TStudyDatabase store(m_folder);
        QVERIFY(!store.Load(StoreNow));
        QVERIFY(!store.Record(madeAnswer(QStringLiteral("f"), 0)));
        QVERIFY(disk.Fill());
        std::optional<TStudyProgressFault> fault;
        int n = 1;
        // The journal may still have room for a few answers.
        for (; !fault && n < 2000; ++n)
            fault = store.Record(madeAnswer(QStringLiteral("f"), n, QString(200, u'x')));
        QVERIFY(fault);
        QCOMPARE(fault->kind, TKind::Unwritable);
        QVERIFY2(fault->message.contains(m_folder), qPrintable(fault->message));
        QVERIFY(!store.IsSaving());
        const qsizetype stored = n - 1;
        QCOMPARE(store.Progress().Answers().size(), stored + 1);
        // Each answer stored is there whole, the one that failed not at all.
        QCOMPARE(savedIn<TStudyDatabase>(m_folder).Answers().size(), stored);
        QCOMPARE(Sql(store.Path(), QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // Starting again keeps every answer in the database, set aside; none
    // counts after it, and the next answer counts alone.
    void reset()
    {
        TStudyDatabase store(m_folder);
        QVERIFY(!store.Load(StoreNow));
        int count = -1;
        QVERIFY(!store.Reset(StoreNow, &count));
        QCOMPARE(count, 0);
        QVERIFY(!QFileInfo::exists(m_folder));
        for (int n = 0; n < 3; ++n)
            QVERIFY(!store.Record(madeAnswer(QStringLiteral("r"), n)));
        QVERIFY(!store.Reset(StoreNow, &count));
        QCOMPARE(count, 3);
        QVERIFY(store.Progress().IsEmpty());
        QVERIFY(savedIn<TStudyDatabase>(m_folder).IsEmpty());
        QCOMPARE(Sql(store.Path(), QStringLiteral("SELECT count(*) FROM answer")).toInt(), 3);
        const TStudyAnswer after = madeAnswer(QStringLiteral("after"), 0);
        QVERIFY(!store.Record(after));
        QCOMPARE(idsOf(savedIn<TStudyDatabase>(m_folder).Answers()), QList{after.id});
    }

    // Another copy's answers join this one's at its next answer; another
    // copy's reset ends what counted before it here too.
    void changedByAnotherCopy()
    {
        TStudyDatabase one(m_folder), other(m_folder);
        QVERIFY(!one.Load(StoreNow));
        QVERIFY(!other.Load(StoreNow));
        QVERIFY(!one.Record(madeAnswer(QStringLiteral("one"), 0)));
        QVERIFY(!other.Record(madeAnswer(QStringLiteral("other"), 0)));
        QCOMPARE(other.Progress().Answers().size(), 2);
        QVERIFY(!one.Record(madeAnswer(QStringLiteral("one"), 1)));
        QCOMPARE(one.Progress().Answers().size(), 3);
        QVERIFY(!other.Reset(StoreNow));
        const TStudyAnswer after = madeAnswer(QStringLiteral("one"), 2);
        QVERIFY(!one.Record(after));
        QCOMPARE(idsOf(one.Progress().Answers()), QList{after.id});
        QCOMPARE(idsOf(savedIn<TStudyDatabase>(m_folder).Answers()), QList{after.id});
    }

    // A copy killed outright loses no answer it had told of, and leaves a
    // database that passes its check: killed between answers, exactly
    // those; killed at any moment, over thousands already stored, a run of
    // them from the first.
    void killed_data()
    {
        QTest::addColumn<bool>("paced");
        QTest::addColumn<int>("before");
        QTest::newRow("between answers") << true << 0;
        QTest::newRow("at any moment") << false << 3000;
    }
    void killed()
    {
        QFETCH(bool, paced);
        QFETCH(int, before);
        constexpr int Told = 12;
        if (before) {
            put(m_folder + "/progress.json",
                TStudyProgressWriter::Write(madeAnswers(QStringLiteral("before"), before)));
            QCOMPARE(savedIn<TStudyDatabase>(m_folder).Answers().size(), before);
        }
        QProcess *child = startRecorder(this, m_folder, QStringLiteral("killed"), 1000, paced);
        for (int n = 0; n < Told; ++n) {
            if (paced)
                child->write("\n");
            QVERIFY2(waitForAnswer(*child, n), child->readAllStandardError().constData());
        }
        child->kill();
        QVERIFY(child->waitForFinished());

        const QString path = m_folder + "/pelmora.db";
        QCOMPARE(Sql(path, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        const TStudyProgress saved = savedIn<TStudyDatabase>(m_folder);
        const qsizetype kept = saved.Answers().size() - before;
        if (paced)
            QCOMPARE(kept, Told);
        QVERIFY2(kept >= Told, qPrintable(QString::number(kept)));
        TStudyProgress expected = madeAnswers(QStringLiteral("before"), before);
        expected.Merge(madeAnswers(QStringLiteral("killed"), int(kept)));
        compareProgress(saved, expected);

        TStudyDatabase next(m_folder);
        QVERIFY(!next.Load(StoreNow));
        QVERIFY(!next.Record(madeAnswer(QStringLiteral("next"), 0)));
        QCOMPARE(savedIn<TStudyDatabase>(m_folder).Answers().size(), before + kept + 1);
    }

    // Two copies answering at once lose none of each other's answers.
    void twoCopies()
    {
        constexpr int Each = 100;
        QProcess *a = startRecorder(this, m_folder, QStringLiteral("a"), Each, false);
        QProcess *b = startRecorder(this, m_folder, QStringLiteral("b"), Each, false);
        for (QProcess *child : {a, b}) {
            QVERIFY(child->waitForFinished(60000));
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QVERIFY2(child->exitCode() == 0, child->readAllStandardError().constData());
        }
        QList<QUuid> expected = idsOf(madeAnswers(QStringLiteral("a"), Each).Answers())
                                + idsOf(madeAnswers(QStringLiteral("b"), Each).Answers());
        QList<QUuid> saved = idsOf(savedIn<TStudyDatabase>(m_folder).Answers());
        std::sort(expected.begin(), expected.end());
        std::sort(saved.begin(), saved.end());
        QCOMPARE(saved, expected);
    }

    // A report reads what counts without writing anything: not the older
    // file's name, not the database.
    void readWritesNothing()
    {
        const TStudyProgress old = madeAnswers(QStringLiteral("old"), 4);
        put(m_folder + "/progress.json", TStudyProgressWriter::Write(old));
        TStudyProgress read;
        QVERIFY(!TStudyDatabase::Read(m_folder, read));
        compareProgress(read, old);
        QCOMPARE(Files(m_folder), QStringList{"progress.json"});
        QVERIFY(!savedIn<TStudyDatabase>(m_folder).IsEmpty()); // taken in
        const QByteArray before = bytesOf(m_folder + "/pelmora.db");
        QVERIFY(!TStudyDatabase::Read(m_folder, read));
        compareProgress(read, old);
        QCOMPARE(bytesOf(m_folder + "/pelmora.db"), before);
    }
};

int main(int argc, char *argv[])
{
    return storeTestMain<tst_StudyDatabase, TStudyDatabase>(argc, argv);
}

#include "tst_studydatabase.moc"
