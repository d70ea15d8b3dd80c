// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyFixture.h"
#include "StudyProgressFault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <cstring>

// What the tests of a progress store share (the database, the file of
// earlier versions): files put and read, made answers, and a second copy of
// the program as a child process that records answers.

// The time a test's store is loaded at.
inline const QDateTime StoreNow = QDateTime(QDate(2026, 12, 17), QTime(9, 30), Qt::UTC);

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline TStudyProgress madeAnswers(const QString &series, int count)
{
    TStudyProgress progress;
    for (int n = 0; n < count; ++n)
        progress.Add(madeAnswer(series, n));
    return progress;
}

// What the store in the folder holds, read as the next start of the
// program would.
template<class Store>
TStudyProgress savedIn(const QString &folder)
{
    Store store(folder);
    if (const std::optional<TStudyProgressFault> fault = store.Load(StoreNow))
        qWarning("%s", qPrintable(fault->message));
    return store.Progress();
}

// The second copy: it loads the store and records count answers of its
// series, telling each on a line of its own once it is kept. Paced, it
// waits for a line before each.
template<class Store>
int recordAnswers(const char *folder, const char *series, int count, bool paced)
{
    Store store(QString::fromLocal8Bit(folder));
    if (store.Load(StoreNow))
        return 1;
    char line[16];
    for (int n = 0; n < count; ++n) {
        if (paced && !std::fgets(line, sizeof line, stdin))
            return 1;
        if (store.Record(madeAnswer(QLatin1String(series), n)))
            return 1;
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
    return 0;
}

// Starts the test's own program as the second copy (its main hands
// "--record" to recordAnswers).
inline QProcess *startRecorder(QObject *parent, const QString &folder, const QString &series, int count, bool paced)
{
    auto *child = new QProcess(parent);
    QStringList arguments{QStringLiteral("--record"), folder, series, QString::number(count)};
    if (paced)
        arguments << QStringLiteral("paced");
    child->start(QCoreApplication::applicationFilePath(), arguments);
    return child;
}

// Waits for the child to tell its answer n, and returns whether it did.
inline bool waitForAnswer(QProcess &child, int n)
{
    while (!child.canReadLine())
        if (!child.waitForReadyRead(10000))
            return false;
    return child.readLine().trimmed().toInt() == n;
}

// The test's main: the test, or the second copy when asked for.
template<class Test, class Store>
int storeTestMain(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc >= 5 && std::strcmp(argv[1], "--record") == 0)
        return recordAnswers<Store>(argv[2], argv[3], QByteArray(argv[4]).toInt(), argc > 5);
    Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
