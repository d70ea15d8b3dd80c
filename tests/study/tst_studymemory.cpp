// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyScheduler.h"

#include <QFile>
#include <QTest>

namespace {

// The reference rounds to eight decimals; a formula gone astray is off by
// far more.
constexpr double Tolerance = 1e-6;

// The rows of one of the reference's tables in fsrs/, each split at its
// commas, without the header.
QList<QStringList> readTable(const QString &name)
{
    QFile file(QStringLiteral(PELMORA_FSRS_TABLES "/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QStringList> rows;
    file.readLine();
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty())
            rows.append(line.split(u','));
    }
    return rows;
}

QString mismatch(const QString &answer, const char *what, const QString &actual, const QString &expected)
{
    return QStringLiteral("answer %1: %2 %3, expected %4").arg(answer, QLatin1StringView(what), actual, expected);
}

QDateTime utc(const QString &iso)
{
    return QDateTime::fromString(iso, Qt::ISODateWithMs).toUTC();
}

} // namespace

// The memory model against what the reference library makes of the same
// answers (fsrs/make_reference.mjs says how the tables are made).
class tst_StudyMemory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row per history: its answers as the reference table has them,
    // "history,answer,time,right,due,stability,difficulty,scheduled_days".
    void reference_data()
    {
        QTest::addColumn<QList<QStringList>>("answers");
        const QList<QStringList> rows = readTable(QStringLiteral("reference.csv"));
        QVERIFY2(!rows.isEmpty(), "fsrs/reference.csv unread");
        QStringList names;
        QHash<QString, QList<QStringList>> histories;
        for (const QStringList &row : rows) {
            QCOMPARE(row.size(), 8);
            if (!histories.contains(row[0]))
                names.append(row[0]);
            histories[row[0]].append(row);
        }
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << histories[name];
    }
    void reference()
    {
        QFETCH(QList<QStringList>, answers);
        const TStudyScheduler scheduler;
        TStudyMemory memory;
        QDateTime last;
        for (const QStringList &row : answers) {
            const QDateTime when = utc(row[2]);
            const QDateTime due = utc(row[4]);
            QVERIFY(when.isValid() && due.isValid());
            const TStudyScheduler::TStep step = scheduler.Answer(memory, last, when, row[3] == u"1");
            const QString answer = row[1];
            QVERIFY2(step.due == due,
                     qPrintable(mismatch(answer, "due", step.due.toString(Qt::ISODateWithMs), row[4])));
            QVERIFY2(step.interval == row[7].toInt(),
                     qPrintable(mismatch(answer, "days", QString::number(step.interval), row[7])));
            QVERIFY2(
                qAbs(step.memory.stability - row[5].toDouble()) < Tolerance,
                qPrintable(mismatch(answer, "stability", QString::number(step.memory.stability, 'g', 17), row[5])));
            QVERIFY2(
                qAbs(step.memory.difficulty - row[6].toDouble()) < Tolerance,
                qPrintable(mismatch(answer, "difficulty", QString::number(step.memory.difficulty, 'g', 17), row[6])));
            memory = step.memory;
            last = when;
        }
    }

    // "elapsed_days,stability,recall": the forgetting curve at whole days,
    // as the scheduler reads it, and at fractions, as a learner is shown it.
    void recall_data()
    {
        QTest::addColumn<double>("elapsedDays");
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("recall");
        const QList<QStringList> rows = readTable(QStringLiteral("recall.csv"));
        QVERIFY2(!rows.isEmpty(), "fsrs/recall.csv unread");
        for (const QStringList &row : rows) {
            QCOMPARE(row.size(), 3);
            QTest::addRow("%s days at %s", qPrintable(row[0]), qPrintable(row[1]))
                << row[0].toDouble() << row[1].toDouble() << row[2].toDouble();
        }
    }
    void recall()
    {
        QFETCH(double, elapsedDays);
        QFETCH(double, stability);
        QFETCH(double, recall);
        const double actual = TStudyScheduler().Recall(elapsedDays, stability);
        QVERIFY2(qAbs(actual - recall) < Tolerance, qPrintable(QString::number(actual, 'g', 17)));
    }
};

QTEST_GUILESS_MAIN(tst_StudyMemory)

#include "tst_studymemory.moc"
