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

// Answers "ISO-time +" (right) or "ISO-time -" (wrong) from a new memory.
TStudyScheduler::TStep replay(const TStudyScheduler &scheduler, const QStringList &answers)
{
    TStudyScheduler::TStep step;
    QDateTime last;
    for (const QString &answer : answers) {
        const QDateTime when = utc(answer.section(u' ', 0, 0));
        step = scheduler.Answer(step.memory, last, when, answer.endsWith(u'+'));
        last = when;
    }
    return step;
}

} // namespace

// The memory model against what the reference library makes of the same
// answers (fsrs/make_reference.mjs says how the tables are made), and the
// few things a learner counts on that those histories show only in passing.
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

    // However often an item is answered right on one UTC day, its
    // stability stays what the day's first answer left, a miss's included:
    // a learner cannot cram an item into long-term memory.
    void sameDay_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("then"); // all right, the same UTC day as the last of before
        QTest::newRow("new, missed") << QStringList{"2026-03-02T14:03:12Z -"}
                                     << QStringList{"2026-03-02T14:04:12Z", "2026-03-02T14:04:40Z",
                                                    "2026-03-02T20:00:00Z", "2026-03-02T23:59:59.999Z"};
        QTest::newRow("new, right") << QStringList{"2026-03-02T00:00:00Z +"}
                                    << QStringList{"2026-03-02T00:01:00Z", "2026-03-02T12:00:00Z",
                                                   "2026-03-02T23:59:00Z"};
        QTest::newRow("learned, missed at its due day")
            << QStringList{"2026-03-02T09:00:00Z +", "2026-03-05T09:30:00Z +", "2026-03-19T10:00:00Z +",
                           "2026-05-15T11:00:00Z -"}
            << QStringList{"2026-05-15T11:01:00Z", "2026-05-15T11:02:00Z", "2026-05-15T18:00:00Z"};
        QTest::newRow("learned, right at its due day")
            << QStringList{"2026-03-02T09:00:00Z +", "2026-03-05T09:30:00Z +", "2026-03-19T10:00:00Z +"}
            << QStringList{"2026-03-19T10:01:00Z", "2026-03-19T10:02:00Z", "2026-03-19T23:00:00Z"};
    }
    void sameDay()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, then);
        const TStudyScheduler scheduler;
        TStudyScheduler::TStep step = replay(scheduler, before);
        const double stability = step.memory.stability;
        QDateTime last = utc(before.last().section(u' ', 0, 0));
        for (const QString &time : then) {
            const QDateTime when = utc(time);
            QCOMPARE(when.date(), last.date());
            step = scheduler.Answer(step.memory, last, when, true);
            QCOMPARE(step.memory.stability, stability);
            QVERIFY(step.interval >= 1);
            last = when;
        }
    }

    // Answered right at every due time, an item's interval grows to the
    // maximum and stops there. Like the reference, Good is kept a day past
    // Hard, so once Hard is held at the maximum Good's interval is a day
    // past it; a miss falls back within it.
    void maximumInterval_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::newRow("a month") << 30;
        QTest::newRow("a year") << 365;
        QTest::newRow("a hundred years") << TStudyScheduler::DefaultMaximumInterval;
    }
    void maximumInterval()
    {
        QFETCH(int, maximum);
        const TStudyScheduler scheduler(TStudyScheduler::DefaultRetention, maximum);
        QDateTime when = utc(QStringLiteral("2026-03-02T08:30:00Z"));
        TStudyScheduler::TStep step = scheduler.Answer({}, {}, when, true);
        for (int n = 0; n < 20; ++n) {
            const QDateTime last = when;
            when = step.due;
            step = scheduler.Answer(step.memory, last, when, true);
            QVERIFY2(step.interval <= maximum + 1, qPrintable(QString::number(step.interval)));
        }
        QCOMPARE(step.interval, maximum + 1);
        step = scheduler.Answer(step.memory, when, step.due, false);
        QVERIFY2(step.interval <= maximum, qPrintable(QString::number(step.interval)));
    }

    // An item comes due when the chance of recalling it has fallen to the
    // retention asked for: the later, the lower that is. The reference
    // tables hold only the default.
    void retention_data()
    {
        QTest::addColumn<double>("retention");
        QTest::newRow("0.7") << 0.7;
        QTest::newRow("0.8") << 0.8;
        QTest::newRow("0.9") << 0.9;
        QTest::newRow("0.95") << 0.95;
        QTest::newRow("0.97") << 0.97;
    }
    void retention()
    {
        QFETCH(double, retention);
        const TStudyScheduler scheduler(retention);
        const QDateTime last = utc(QStringLiteral("2026-03-02T08:30:00Z"));
        const TStudyScheduler::TStep step = scheduler.Answer({40, 5}, last, last.addDays(40), true);
        // Within what rounding to whole days moves it.
        QVERIFY2(qAbs(scheduler.Recall(step.interval, step.memory.stability) - retention) < 0.002,
                 qPrintable(QStringLiteral("%1 days at %2").arg(step.interval).arg(step.memory.stability)));
    }
};

QTEST_GUILESS_MAIN(tst_StudyMemory)

#include "tst_studymemory.moc"
