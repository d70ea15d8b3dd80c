// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyFixture.h"

#include "StudyLevels.h"

#include <QTest>

// How well a state is known, from the answers: the lowest box of what has
// been asked, over the kinds asked only, and the sentence that says so.
class tst_StudyLevels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ohio_data()
    {
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("expected"); // the level
        QTest::addColumn<bool>("someNew");
        QTest::addColumn<QString>("summary");
        const QByteArray utc = "UTC";

        QTest::newRow("nothing asked") << QStringList() << utc << 0 << false //
                                       << "Ohio: nothing asked yet";
        QTest::newRow("another state only") << QStringList{"Utah find: +"} << utc << 0 << true //
                                            << "Ohio: finding new";
        QTest::newRow("one way of two") << QStringList{"Ohio capitals capital: ++"} << utc << 4 << true
                                        << "Ohio: capitals known well, some not asked yet, next in 5 days";
        // Due at 09:00 UTC, 23:00 there, where now is already the next day
        // (11:00): a day sooner.
        QTest::newRow("days of the zone")
            << QStringList{"Ohio capitals capital: ++"} << QByteArray("Pacific/Kiritimati") << 4 << true
            << "Ohio: capitals known well, some not asked yet, next in 4 days";
        QTest::newRow("a miss") << QStringList{"Ohio find: +++-"} << utc << 2 << false //
                                << "Ohio: finding learning, next tomorrow";
        QTest::newRow("mixed kinds")
            << QStringList{"Ohio find: ++++", "Ohio capitals capital: ++", "Ohio capitals state: +",
                           "Utah symbols bird: +"}
            << utc << 2 << true << "Ohio: finding known well, next in 16 days; capitals learning, due now; symbols new";
        // Answered every day, known before it was due: it climbs slowly.
        QTest::newRow("all alike") << QStringList{"Ohio find: ++++", "Ohio capitals capital: ++++",
                                                  "Ohio capitals state: ++++"}
                                   << utc << 4 << false
                                   << "Ohio: finding known well, next in 16 days; capitals known well, next in 16 days";
    }
    void ohio()
    {
        QFETCH(QStringList, history);
        QFETCH(QByteArray, zone);
        QFETCH(int, expected);
        QFETCH(bool, someNew);
        QFETCH(QString, summary);
        const QTimeZone timeZone(zone);
        QVERIFY(timeZone.isValid());

        const TStudyLevels levels(progressOf(history));
        const TStudyLevel level = levels.Of(TUSState::Ohio);
        QCOMPARE(level.level, expected);
        QCOMPARE(level.someNew, someNew);
        QCOMPARE(level.IsNew(), !level.due.isValid());
        QCOMPARE(levels.Summary(TUSState::Ohio, daysLater(3.5), timeZone), summary);
    }

    // A sitting counts once: any number of right answers on one day leave an
    // item learning, where the first put it; the next day's lift it.
    void oneDay()
    {
        TStudyProgress progress;
        const TStudyItem ohio{TUSState::Ohio, TStudyKind::Find};
        for (int minute = 0; minute < 20; ++minute)
            progress.Add(answerTo(ohio, StudyEpoch.addSecs(qint64(60) * minute), true));
        QCOMPARE(TStudyLevels(progress).Of(TUSState::Ohio).level, 2);
        progress.Add(answerTo(ohio, daysLater(3), true));
        QCOMPARE_GT(TStudyLevels(progress).Of(TUSState::Ohio).level, 2);
    }

    // A kind no state has been asked in is new for every state; one state's
    // answers leave the others as they were.
    void kindsAndStates()
    {
        const TStudyLevels levels(progressOf({"Utah compare union: +", "Ohio name: ++", "Utah name: -"}));
        QCOMPARE(levels.KindsAsked(), (QList{TStudyKind::Name, TStudyKind::Compare}));
        QCOMPARE(levels.Of(TUSState::Ohio, TStudyKind::Name).level, 4);
        QCOMPARE(levels.Of(TUSState::Utah, TStudyKind::Name).level, 1);
        QCOMPARE(levels.Of(TUSState::Utah).level, 1);
        QVERIFY(levels.Of(TUSState::Utah).someNew); // compare area
        const TStudyLevel symbols = levels.Of(TUSState::Utah, TStudyKind::Symbols);
        QVERIFY(symbols.IsNew());
        QVERIFY(symbols.someNew);
        QCOMPARE(levels.Of(TUSState::Texas).level, 0);
        QCOMPARE(levels.Summary(TUSState::NewYork, daysLater(1), QTimeZone::utc()),
                 "New York: naming new; comparing new");
    }
};

QTEST_GUILESS_MAIN(tst_StudyLevels)

#include "tst_studylevels.moc"
