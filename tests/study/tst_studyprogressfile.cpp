// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyStoreFixture.h"

#include "FileKinds.h"
#include "FullDisk.h"
#include "StudyProgressError.h"
#include "StudyProgressFile.h"
#include "StudyProgressReader.h"
#include "StudyProgressWriter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

// The progress file on disk: saved after each answer, never lost to a
// crash or to a second copy of the program, and what the learner is told
// when it cannot be read or written.
Q_DECLARE_METATYPE(TStudyProgressFault::TKind)

namespace {

using TKind = TStudyProgressFault::TKind;

} // namespace

class tst_StudyProgressFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_folder;

private Q_SLOTS:
    void init()
    {
        m_folder = m_root.filePath(QString::fromLatin1(QTest::currentTestFunction()) + u'-'
                                   + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral("/pelmora"));
    }

    void defaultFolder()
    {
        const QByteArray was = qgetenv("XDG_DATA_HOME");
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", was); });
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.path()));
        QCOMPARE(TStudyProgressFile::DefaultFolder(), m_root.filePath(QCoreApplication::applicationName()));
        QCOMPARE(TStudyProgressFile().Path(), m_root.filePath(QCoreApplication::applicationName() + "/progress.json"));
    }

    // Opening and closing the window leaves the disk as it was: no folder,
    // no lock; the first answer makes them, and the lock goes again.
    void nothingWrittenUntilTheFirstAnswer()
    {
        {
            TStudyProgressFile file(m_folder);
            QVERIFY(!file.Load(StoreNow));
            QVERIFY(file.Progress().IsEmpty());
        }
        QVERIFY(!QFileInfo::exists(QFileInfo(m_folder).path()) || !QFileInfo::exists(m_folder));

        const QByteArray text = TStudyProgressWriter::Write(madeAnswers(QStringLiteral("old"), 3));
        put(m_folder + "/progress.json", text);
        const QDateTime written = QFileInfo(m_folder + "/progress.json").lastModified();
        {
            TStudyProgressFile file(m_folder);
            QVERIFY(!file.Load(StoreNow));
            QCOMPARE(file.Progress().Answers().size(), 3);
        }
        QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"progress.json"});
        QCOMPARE(bytesOf(m_folder + "/progress.json"), text);
        QCOMPARE(QFileInfo(m_folder + "/progress.json").lastModified(), written);

        TStudyProgressFile file(m_folder);
        QVERIFY(!file.Load(StoreNow));
        QVERIFY(!file.Record(madeAnswer(QStringLiteral("new"), 0)));
        QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"progress.json"});
        QCOMPARE(savedIn<TStudyProgressFile>(m_folder).Answers().size(), 4);
    }

    // Each answer is on disk when Record returns, with those before it.
    void everyAnswerSaved()
    {
        TStudyProgressFile file(m_folder);
        QVERIFY(!file.Load(StoreNow));
        TStudyProgress expected;
        for (int n = 0; n < 5; ++n) {
            const TStudyAnswer answer = madeAnswer(QStringLiteral("each"), n, QStringLiteral("Salem"));
            expected.Add(answer);
            QVERIFY(!file.Record(answer));
            compareProgress(savedIn<TStudyProgressFile>(m_folder), expected);
        }
        compareProgress(file.Progress(), expected);
    }

    // A file that cannot be read is told of once, naming the file and the
    // place in it; it is set aside whole, and a new one begun.
    void unreadable_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("what");
        const QByteArray
            answer = R"({"id": "6f1c4a2e-1b3d-4c5e-8f70-9a1b2c3d4e5f", "time": "2026-12-17T10:00:00.000Z", )"
                     R"("item": "Oregon capitals capital", "right": true, "given": "Salem"})";
        const auto file = [&](const QByteArray &second) -> QByteArray {
            return R"({"format": 1, "answers": [)" + answer + ",\n" + second + R"(], "items": {}})";
        };
        const auto changed = [&](const char *from, const char *to) -> QByteArray {
            return file(QByteArray(answer).replace(from, to));
        };
        QTest::newRow("empty") << QByteArray() << "line 1: not JSON";
        QTest::newRow("cut short") << file(answer).chopped(30) << "line 2: not JSON";
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "not a JSON object";
        QTest::newRow("no format") << QByteArray(R"({"answers": []})") << "no \"format\"";
        QTest::newRow("format a string") << QByteArray(R"({"format": "1", "answers": []})") << "format: not a number";
        QTest::newRow("format 0") << QByteArray(R"({"format": 0, "answers": []})") << "format: 0 is not a format";
        QTest::newRow("no answers") << QByteArray(R"({"format": 1})") << "no \"answers\"";
        QTest::newRow("answers an object") << QByteArray(R"({"format": 1, "answers": {}})") << "answers: not a list";
        QTest::newRow("items a list") << QByteArray(R"({"format": 1, "answers": [], "items": []})")
                                      << "items: not an object";
        QTest::newRow("answer a number") << file("7") << "answers[1]: not an object";
        QTest::newRow("unknown state") << changed("Oregon capitals", "Atlantis capitals")
                                       << "answers[1].item: \"Atlantis capitals capital\" is not an item";
        QTest::newRow("unknown facet") << changed("capitals capital", "capitals mayor")
                                       << "answers[1].item: \"Oregon capitals mayor\" is not an item";
        QTest::newRow("bad time") << changed("2026-12-17T10", "2026-13-17T10")
                                  << "answers[1].time: \"2026-13-17T10:00:00.000Z\" is not a time";
        QTest::newRow("time without zone") << changed(".000Z", ".000") << "answers[1].time: ";
        QTest::newRow("bad id") << changed("6f1c4a2e-", "6f1c4a2x-") << "answers[1].id: ";
        QTest::newRow("no given") << changed(R"(, "given": "Salem")", "") << "answers[1]: no \"given\"";
        QTest::newRow("no id") << changed(R"("id": )", R"("ID": )") << "answers[1]: no \"id\"";
        QTest::newRow("right a string") << changed("true", "\"yes\"") << "answers[1].right: not true or false";
        QTest::newRow("item a number") << changed(R"("Oregon capitals capital")", "12")
                                       << "answers[1].item: not a string";
        QTest::newRow("given null") << changed(R"("Salem")", "null") << "answers[1].given: not a string";
    }
    void unreadable()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, what);
        TStudyProgressFile file(m_folder);
        put(file.Path(), text);

        const std::optional<TStudyProgressFault> fault = file.Load(StoreNow);
        QVERIFY(fault);
        QCOMPARE(fault->kind, TKind::Unreadable);
        QVERIFY2(fault->message.contains(file.Path()), qPrintable(fault->message));
        QVERIFY2(fault->message.contains(what), qPrintable(fault->message));
        QCOMPARE(fault->aside, file.Path() + ".corrupt-2026-12-17T09-30-00Z");
        QVERIFY2(fault->message.contains(fault->aside), qPrintable(fault->message));
        QCOMPARE(bytesOf(fault->aside), text);
        QVERIFY(!QFileInfo::exists(file.Path()));
        QVERIFY(file.Progress().IsEmpty());
        QVERIFY(file.IsSaving());

        QVERIFY(!file.Record(madeAnswer(QStringLiteral("fresh"), 1)));
        QCOMPARE(idsOf(savedIn<TStudyProgressFile>(m_folder).Answers()),
                 QList{madeAnswer(QStringLiteral("fresh"), 1).id});
        QCOMPARE(bytesOf(fault->aside), text);
    }

    // A name already taken is never overwritten, nor written through when
    // a link to nothing takes it: the next gets a number.
    void asideNameTaken()
    {
        TStudyProgressFile file(m_folder);
        const QString aside = file.Path() + ".corrupt-2026-12-17T09-30-00Z";
        const QString outside = QFileInfo(m_folder).path() + "/outside";
        put(aside, "first");
        put(aside + "-2", "second");
        QVERIFY(QFile::link(outside, aside + "-3"));
        put(file.Path(), "third");
        const std::optional<TStudyProgressFault> fault = file.Load(StoreNow);
        QVERIFY(fault);
        QCOMPARE(fault->aside, aside + "-4");
        QCOMPARE(bytesOf(aside), "first");
        QCOMPARE(bytesOf(aside + "-2"), "second");
        QCOMPARE(FileKinds::Kind(aside + "-3"), "link to " + outside);
        QVERIFY(!QFileInfo::exists(outside));
        QCOMPARE(bytesOf(aside + "-4"), "third");
    }

    // A full disk is told as the system tells it, whether it leaves no room
    // for the lock or room for the lock alone, and the file stays as it was.
    void fullDisk_data()
    {
        QTest::addColumn<int>("pages"); // left free
        QTest::newRow("full") << 0;
        QTest::newRow("room for the lock alone") << 1;
    }
    void fullDisk()
    {
        QFETCH(int, pages);
        FullDisk disk(QFileInfo(m_folder).path());
        if (!disk.Error().isEmpty())
            QSKIP(qPrintable(disk.Error()));
        const QByteArray text = TStudyProgressWriter::Write(madeAnswers(QStringLiteral("a"), 3));
        put(m_folder + "/progress.json", text);
        TStudyProgressFile file(m_folder);
        QVERIFY(!file.Load(StoreNow));
        QVERIFY(disk.Fill(pages));

        const std::optional<TStudyProgressFault> fault = file.Record(madeAnswer(QStringLiteral("a"), 3));
        QVERIFY(fault);
        QCOMPARE(fault->kind, TKind::Unwritable);
        QVERIFY2(fault->message.contains(m_folder), qPrintable(fault->message));
        QVERIFY2(fault->message.contains(": No space left on device."), qPrintable(fault->message));
        QCOMPARE(bytesOf(file.Path()), text);
        QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList{"progress.json"});
    }

    // Anything but a regular file in the file's place is set aside too,
    // whole and unread (a pipe would hold the program up), and a new file
    // begun; what a link leads to is left as it is.
    void notAFileInItsPlace_data()
    {
        QTest::addColumn<QString>("what"); // folder, pipe or device
        QTest::addColumn<bool>("link");
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("pipe") << "pipe" << false;
        QTest::newRow("device") << "device" << false;
        QTest::newRow("link to a folder") << "folder" << true;
        QTest::newRow("link to a pipe") << "pipe" << true;
        QTest::newRow("link to a device") << "device" << true;
        QTest::newRow("link to nothing") << "" << true;
    }
    void notAFileInItsPlace()
    {
        QFETCH(QString, what);
        QFETCH(bool, link);
        TStudyProgressFile file(m_folder);
        QVERIFY(QDir().mkpath(m_folder));
        QString thing = link ? m_folder + "/thing" : file.Path();
        if (what == u"folder") {
            QVERIFY(QDir().mkpath(thing));
        } else if (what == u"pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(thing).constData(), 0666), 0);
        } else if (what == u"device" && !FileKinds::CopyDevice("/dev/null", thing)) {
            // The system's own, which only root could replace.
            if (!link || !QFileInfo::exists("/dev/null"))
                QSKIP("no device of the test's own can be made (not root?)");
            thing = QStringLiteral("/dev/null");
        }
        if (link)
            QVERIFY(QFile::link(thing, file.Path()));
        const QString placed = FileKinds::Kind(file.Path()), kept = FileKinds::Kind(thing);

        const std::optional<TStudyProgressFault> fault = file.Load(StoreNow);
        QVERIFY(fault);
        QCOMPARE(fault->kind, TKind::Unreadable);
        QVERIFY2(fault->message.contains("not a regular file"), qPrintable(fault->message));
        QCOMPARE(FileKinds::Kind(fault->aside), placed);
        QVERIFY(!file.Record(madeAnswer(QStringLiteral("fresh"), 0)));
        QCOMPARE(FileKinds::Kind(file.Path()), "file");
        QCOMPARE(savedIn<TStudyProgressFile>(m_folder).Answers().size(), 1);
        if (link)
            QCOMPARE(FileKinds::Kind(thing), kept);
    }

    // A file spoilt while the window is open is set aside at the next
    // answer; the answers read at the start and since are saved anew.
    void spoiltWhilePlaying()
    {
        put(m_folder + "/progress.json", TStudyProgressWriter::Write(madeAnswers(QStringLiteral("a"), 3)));
        TStudyProgressFile file(m_folder);
        QVERIFY(!file.Load(StoreNow));
        put(file.Path(), "{\"format\": 1, \"answers\": [");
        const TStudyAnswer answer = madeAnswer(QStringLiteral("a"), 3);
        const std::optional<TStudyProgressFault> fault = file.Record(answer);
        QVERIFY(fault);
        QCOMPARE(fault->kind, TKind::Unreadable);
        QCOMPARE(fault->aside, file.Path() + ".corrupt-" + answer.when.toString("yyyy-MM-ddTHH-mm-ss") + "Z");
        QCOMPARE(bytesOf(fault->aside), "{\"format\": 1, \"answers\": [");
        compareProgress(savedIn<TStudyProgressFile>(m_folder), madeAnswers(QStringLiteral("a"), 4));
        QVERIFY(file.IsSaving());
    }

    // A newer program's file is told of once and never written over, found
    // at the start or while playing; the answers are kept in memory.
    void newerFormat_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::newRow("at the start") << true;
        QTest::newRow("while playing") << false;
    }
    void newerFormat()
    {
        QFETCH(bool, atStart);
        const QByteArray newer = R"({"format": 2, "learners": {"ana": []}})";
        TStudyProgressFile file(m_folder);
        if (atStart)
            put(file.Path(), newer);
        std::optional<TStudyProgressFault> fault = file.Load(StoreNow);
        if (!atStart) {
            QVERIFY(!fault);
            QVERIFY(!file.Record(madeAnswer(QStringLiteral("n"), 0)));
            put(file.Path(), newer);
            fault = file.Record(madeAnswer(QStringLiteral("n"), 1));
        }
        QVERIFY(fault);
        QCOMPARE(fault->kind, TKind::Newer);
        QVERIFY2(fault->message.contains(file.Path()), qPrintable(fault->message));
        QVERIFY2(fault->message.contains("format: 2 is a newer format"), qPrintable(fault->message));
        QVERIFY(!file.IsSaving());
        QVERIFY(!file.Record(madeAnswer(QStringLiteral("n"), 2)));
        QCOMPARE(bytesOf(file.Path()), newer);
        QCOMPARE(file.Progress().Answers().size(), atStart ? 1 : 3);
        QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"progress.json"});
    }

    // A folder that cannot be written is told of once, at the first answer;
    // the learner plays on with the answers in memory.
    void unwritable_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read-only folder") << true;
        QTest::newRow("folder under a file") << false;
    }
    void unwritable()
    {
        QFETCH(bool, readOnly);
        const QString parent = QFileInfo(m_folder).path();
        if (readOnly) {
            QVERIFY(QDir().mkpath(m_folder));
            QVERIFY(QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            put(parent, "a file");
        }
        const auto restore = qScopeGuard(
            [&] { QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        if (readOnly) {
            QFile probe(m_folder + "/probe");
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("A read-only folder can be written here (running as root?)");
            }
        }

        TStudyProgressFile file(m_folder);
        QVERIFY(!file.Load(StoreNow));
        const std::optional<TStudyProgressFault> fault = file.Record(madeAnswer(QStringLiteral("u"), 0));
        QVERIFY(fault);
        QCOMPARE(fault->kind, TKind::Unwritable);
        QVERIFY2(fault->message.contains(m_folder), qPrintable(fault->message));
        QVERIFY(!file.IsSaving());
        QVERIFY(!file.Record(madeAnswer(QStringLiteral("u"), 1)));
        QCOMPARE(file.Progress().Answers().size(), 2);
        QVERIFY(!QFileInfo::exists(file.Path()));
    }

    // Starting again sets the file aside whole, whatever it holds, and the
    // next answer begins a new one; with no file, nothing is done on disk.
    void reset_data()
    {
        QTest::addColumn<QByteArray>("text"); // none without a file
        QTest::newRow("answers") << TStudyProgressWriter::Write(madeAnswers(QStringLiteral("a"), 3));
        QTest::newRow("a newer program's") << QByteArray(R"({"format": 2, "learners": {"ana": []}})");
        QTest::newRow("no file") << QByteArray();
    }
    void reset()
    {
        QFETCH(QByteArray, text);
        TStudyProgressFile file(m_folder);
        if (!text.isNull())
            put(file.Path(), text);
        (void)file.Load(StoreNow);

        QString aside = QStringLiteral("stale");
        QVERIFY(!file.Reset(StoreNow.addSecs(60), &aside));
        QVERIFY(file.Progress().IsEmpty());
        QVERIFY(file.IsSaving());
        QVERIFY(!QFileInfo::exists(file.Path()));
        if (text.isNull()) {
            QCOMPARE(aside, QString());
            QVERIFY(!QFileInfo::exists(m_folder));
        } else {
            QCOMPARE(aside, file.Path() + ".reset-2026-12-17T09-31-00Z");
            QCOMPARE(bytesOf(aside), text);
        }

        const TStudyAnswer after = madeAnswer(QStringLiteral("after"), 0);
        QVERIFY(!file.Record(after));
        QCOMPARE(idsOf(savedIn<TStudyProgressFile>(m_folder).Answers()), QList{after.id});
        // Again at the same time: the name taken, the next gets a number.
        QString again;
        QVERIFY(!file.Reset(StoreNow.addSecs(60), &again));
        const QString name = file.Path() + ".reset-2026-12-17T09-31-00Z";
        QCOMPARE(again, text.isNull() ? name : name + "-2");
        QCOMPARE(idsOf(TStudyProgressReader::Read(bytesOf(again)).Answers()), QList{after.id});
        if (!text.isNull())
            QCOMPARE(bytesOf(aside), text);
    }

    // A file that cannot be set aside stays, and so do the answers.
    void resetRefused()
    {
        put(m_folder + "/progress.json", TStudyProgressWriter::Write(madeAnswers(QStringLiteral("a"), 3)));
        QVERIFY(QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner));
        const auto restore = qScopeGuard(
            [&] { QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        QFile probe(m_folder + "/probe");
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("A read-only folder can be written here (running as root?)");
        }
        TStudyProgressFile file(m_folder);
        QVERIFY(!file.Load(StoreNow));
        const std::optional<TStudyProgressFault> fault = file.Reset(StoreNow);
        QVERIFY(fault);
        QCOMPARE(fault->kind, TKind::Unwritable);
        QVERIFY2(fault->message.contains(file.Path()), qPrintable(fault->message));
        QCOMPARE(file.Progress().Answers().size(), 3);
        QCOMPARE(savedIn<TStudyProgressFile>(m_folder).Answers().size(), 3);
    }

    // What another copy does to the file while this one is open, step by
    // step, and the answers the file holds after this copy's next answer
    // (x): a reset there is a reset here too, so nothing forgotten comes
    // back, while a file set aside as unreadable or taken away by hand is
    // saved anew with all this copy had.
    void changedByAnotherCopy_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("saved"); // each answer's series
        const QStringList before{"a", "a", "a"};
        QTest::newRow("reset") << QStringList{"reset"} << QStringList{"x"};
        QTest::newRow("reset, then answered there") << QStringList{"reset", "answer"} << QStringList{"b", "x"};
        QTest::newRow("reset, answered, reset") << QStringList{"reset", "answer", "reset"} << QStringList{"x"};
        QTest::newRow("only answered there") << QStringList{"answer"} << before + QStringList{"b", "x"};
        QTest::newRow("set aside as unreadable") << QStringList{"spoil"} << before + QStringList{"x"};
        QTest::newRow("taken away by hand") << QStringList{"remove"} << before + QStringList{"x"};
    }
    void changedByAnotherCopy()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, saved);
        put(m_folder + "/progress.json", TStudyProgressWriter::Write(madeAnswers(QStringLiteral("a"), 3)));
        TStudyProgressFile file(m_folder);
        QVERIFY(!file.Load(StoreNow));
        TStudyProgressFile other(m_folder);
        int answered = 0;
        for (const QString &step : std::as_const(steps)) {
            if (step == "spoil") {
                put(file.Path(), "{\"format\": 1, \"answers\": [");
                QVERIFY(other.Load(StoreNow)); // sets it aside
            } else if (step == "remove") {
                QVERIFY(QFile::remove(file.Path()));
            } else {
                QVERIFY(!other.Load(StoreNow));
                if (step == "reset")
                    QVERIFY(!other.Reset(StoreNow.addSecs(60)));
                else
                    QVERIFY(!other.Record(madeAnswer(QStringLiteral("b"), answered++)));
            }
        }
        const TStudyAnswer x = madeAnswer(QStringLiteral("x"), 0);
        QVERIFY(!file.Record(x));

        QHash<QString, int> made;
        QList<QUuid> expected;
        for (const QString &series : std::as_const(saved))
            expected.append(madeAnswer(series, made[series]++).id);
        QList<QUuid> ids = idsOf(savedIn<TStudyProgressFile>(m_folder).Answers());
        QList<QUuid> kept = idsOf(file.Progress().Answers());
        for (QList<QUuid> *list : {&expected, &ids, &kept})
            std::sort(list->begin(), list->end());
        QCOMPARE(ids, expected);
        QCOMPARE(kept, expected);
    }

    // A copy of the program killed outright loses no answer it had told of,
    // and leaves a file the next start reads whole: killed between answers,
    // exactly those; killed at any moment, a run of them from the first,
    // over a file of some size, so that the kill may land in a save. The
    // file is whole at every moment, as a power cut could find it.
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
        if (before)
            put(m_folder + "/progress.json",
                TStudyProgressWriter::Write(madeAnswers(QStringLiteral("before"), before)));
        QProcess *child = startRecorder(this, m_folder, QStringLiteral("killed"), 1000, paced);
        for (int n = 0; n < Told; ++n) {
            if (paced)
                child->write("\n");
            // Meanwhile the file is read as a copy starting up would read
            // it, without the lock: whole at every moment.
            while (!paced && !child->canReadLine()) {
                try {
                    TStudyProgressReader::Read(bytesOf(m_folder + "/progress.json"));
                } catch (const EStudyProgressError &error) {
                    QFAIL(qPrintable(error.Message()));
                }
                child->waitForReadyRead(1);
            }
            QVERIFY2(waitForAnswer(*child, n), child->readAllStandardError().constData());
        }
        child->kill();
        QVERIFY(child->waitForFinished());

        const TStudyProgress saved = savedIn<TStudyProgressFile>(m_folder);
        const qsizetype kept = saved.Answers().size() - before;
        if (paced)
            QCOMPARE(kept, Told);
        QVERIFY2(kept >= Told, qPrintable(QString::number(kept)));
        TStudyProgress expected = madeAnswers(QStringLiteral("before"), before);
        expected.Merge(madeAnswers(QStringLiteral("killed"), int(kept)));
        compareProgress(saved, expected);

        // The lock the killed copy held does not stop the next.
        TStudyProgressFile next(m_folder);
        QVERIFY(!next.Load(StoreNow));
        QVERIFY(!next.Record(madeAnswer(QStringLiteral("next"), 0)));
        QCOMPARE(savedIn<TStudyProgressFile>(m_folder).Answers().size(), before + kept + 1);
    }

    // Two copies answering at once into one file lose none of each other's.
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
        // The two series answer at the same times: in which order two
        // answers of one time are kept is not told.
        QList<QUuid> expected = idsOf(madeAnswers(QStringLiteral("a"), Each).Answers())
                                + idsOf(madeAnswers(QStringLiteral("b"), Each).Answers());
        QList<QUuid> saved = idsOf(savedIn<TStudyProgressFile>(m_folder).Answers());
        std::sort(expected.begin(), expected.end());
        std::sort(saved.begin(), saved.end());
        QCOMPARE(saved, expected);
    }
};

int main(int argc, char *argv[])
{
    return storeTestMain<tst_StudyProgressFile, TStudyProgressFile>(argc, argv);
}

#include "tst_studyprogressfile.moc"
