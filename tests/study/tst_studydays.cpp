// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyFixture.h"

#include "StudyDays.h"

#include <QTest>

// The answers of the last thirty days, counted by the days of a time zone:
// from one local midnight to the next, across the end of a month and the
// changes of the clocks.
class tst_StudyDays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void days_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("now");
        // Each answer: its time and + for right or - for wrong.
        QTest::addColumn<QStringList>("answers");
        // Each day with answers: "date right/wrong".
        QTest::addColumn<QStringList>("counted");
        const QByteArray newYork = "America/New_York";

        // Thirty days from Feb 9; the clocks go forward at 02:00 on Mar 8.
        QTest::newRow("month end, spring forward")
            << newYork << "2026-03-10T16:00:00Z"
            << QStringList{"2026-02-09T04:59:59Z -", // Feb 8, 23:59 EST: before the first day
                           "2026-02-09T05:00:00Z +", // Feb 9, midnight
                           "2026-02-28T23:30:00Z +", //
                           "2026-03-01T04:30:00Z -", // still Feb 28 there
                           "2026-03-01T05:00:00Z +", // Mar 1, midnight
                           "2026-03-08T04:59:00Z +", // Mar 7, 23:59 EST
                           "2026-03-08T05:00:00Z +", // Mar 8, midnight EST
                           "2026-03-09T03:59:00Z -", // Mar 8, 23:59 EDT
                           "2026-03-09T04:00:00Z +", // Mar 9, midnight EDT
                           "2026-03-11T03:59:00Z +", // today, 23:59 EDT, after now
                           "2026-03-11T04:00:00Z +"} // tomorrow
            << QStringList{"2026-02-09 1/0", "2026-02-28 1/1", "2026-03-01 1/0", "2026-03-07 1/0",
                           "2026-03-08 1/1", "2026-03-09 1/0", "2026-03-10 1/0"};
        // The clocks go back at 02:00 on Nov 1: a day of 25 hours.
        QTest::newRow("fall back") << newYork << "2026-11-02T05:00:00Z"
                                   << QStringList{"2026-11-01T03:59:00Z +", // Oct 31, 23:59 EDT
                                                  "2026-11-01T04:00:00Z +", // Nov 1, midnight EDT
                                                  "2026-11-01T06:30:00Z -", // 01:30 EST, the hour again
                                                  "2026-11-02T04:59:00Z +", // Nov 1, 23:59 EST
                                                  "2026-11-02T05:00:00Z -"} // Nov 2, midnight EST: now
                                   << QStringList{"2026-10-31 1/0", "2026-11-01 2/1", "2026-11-02 0/1"};
        // Fourteen hours ahead: a UTC morning is the evening there, and the
        // year has turned there first.
        QTest::newRow("far east, new year")
            << QByteArray("Pacific/Kiritimati") << "2026-12-31T12:00:00Z"
            << QStringList{"2026-12-02T09:59:00Z -", // Dec 2, 23:59: before the first day
                           "2026-12-02T10:00:00Z +", // Dec 3
                           "2026-12-31T09:00:00Z +", // Dec 31, 23:00
                           "2026-12-31T10:00:00Z +"} // Jan 1
            << QStringList{"2026-12-03 1/0", "2026-12-31 1/0", "2027-01-01 1/0"};
    }
    void days()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, now);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, counted);
        const QTimeZone timeZone(zone);
        QVERIFY(timeZone.isValid());
        const QDateTime clock = QDateTime::fromString(now, Qt::ISODate);
        QVERIFY(clock.isValid());

        TStudyProgress progress;
        for (const QString &answer : answers) {
            const QDateTime when = QDateTime::fromString(answer.section(u' ', 0, 0), Qt::ISODate).toUTC();
            QVERIFY2(when.isValid(), qPrintable(answer));
            progress.Add(answerTo({TUSState::Ohio, TStudyKind::Find}, when, answer.endsWith(u'+')));
        }

        const QList<TStudyDay> days = StudyDays(progress, clock, timeZone);
        QCOMPARE(days.size(), 30);
        QCOMPARE(days.last().date, clock.toTimeZone(timeZone).date());
        QStringList found;
        for (qsizetype i = 0; i < days.size(); ++i) {
            QCOMPARE(days[i].date, days.last().date.addDays(i - 29));
            if (days[i].right || days[i].wrong)
                found.append(QStringLiteral("%1 %2/%3")
                                 .arg(days[i].date.toString(Qt::ISODate))
                                 .arg(days[i].right)
                                 .arg(days[i].wrong));
        }
        QCOMPARE(found, counted);
    }

    void noAnswers()
    {
        const QList<TStudyDay> days = StudyDays({}, StudyEpoch, QTimeZone::utc(), 7);
        QCOMPARE(days.size(), 7);
        QCOMPARE(days.first().date, QDate(2026, 2, 24));
        QVERIFY(std::all_of(days.begin(), days.end(), [](const TStudyDay &day) { return !day.right && !day.wrong; }));
    }
};

QTEST_GUILESS_MAIN(tst_StudyDays)

#include "tst_studydays.moc"
