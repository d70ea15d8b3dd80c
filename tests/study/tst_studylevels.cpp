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
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("someNew");
        QTest::addColumn<QString>("summary");
        const QByteArray utc = "UTC";

        QTest::newRow("nothing asked") << QStringList() << utc << 0 << false //
                                       << "Ohio: nothing asked yet";
        QTest::newRow("another state only") << QStringList{"Utah find: +"} << utc << 0 << true //
                                            << "Ohio: finding new";
        QTest::newRow("one way of two") << QStringList{"Ohio capitals capital: ++"} << utc << 3 << true
                                        << "Ohio: capitals known, some not asked yet, next tomorrow";
        // Due at 09:00 UTC, 23:00 there: still the day of now (11:00 there).
        QTest::newRow("days of the zone")
            << QStringList{"Ohio capitals capital: ++"} << QByteArray("Pacific/Kiritimati") << 3 << true
            << "Ohio: capitals known, some not asked yet, next today";
        QTest::newRow("a miss") << QStringList{"Ohio find: +++-"} << utc << 1 << false //
                                << "Ohio: finding just started, due now";
        QTest::newRow("mixed kinds")
            << QStringList{"Ohio find: ++++", "Ohio capitals capital: ++", "Ohio capitals state: +",
                           "Utah symbols bird: +"}
            << utc << 2 << true << "Ohio: finding mastered, next in 21 days; capitals learning, due now; symbols new";
        QTest::newRow("all top box") << QStringList{"Ohio find: ++++", "Ohio capitals capital: ++++",
                                                    "Ohio capitals state: ++++"}
                                     << utc << 5 << false
                                     << "Ohio: finding mastered, next in 21 days; capitals mastered, next in 21 days";
    }
    void ohio()
    {
        QFETCH(QStringList, history);
        QFETCH(QByteArray, zone);
        QFETCH(int, box);
        QFETCH(bool, someNew);
        QFETCH(QString, summary);
        const QTimeZone timeZone(zone);
        QVERIFY(timeZone.isValid());

        const TStudyLevels levels(progressOf(history));
        const TStudyLevel level = levels.Of(TUSState::Ohio);
        QCOMPARE(level.box, box);
        QCOMPARE(level.someNew, someNew);
        QCOMPARE(level.IsNew(), !level.due.isValid());
        QCOMPARE(levels.Summary(TUSState::Ohio, daysLater(3.5), timeZone), summary);
    }

    // A kind no state has been asked in is new for every state; one state's
    // answers leave the others as they were.
    void kindsAndStates()
    {
        const TStudyLevels levels(progressOf({"Utah compare union: +", "Ohio name: ++", "Utah name: -"}));
        QCOMPARE(levels.KindsAsked(), (QList{TStudyKind::Name, TStudyKind::Compare}));
        QCOMPARE(levels.Of(TUSState::Ohio, TStudyKind::Name).box, 3);
        QCOMPARE(levels.Of(TUSState::Utah, TStudyKind::Name).box, 1);
        QCOMPARE(levels.Of(TUSState::Utah).box, 1);
        QVERIFY(levels.Of(TUSState::Utah).someNew); // compare area
        const TStudyLevel symbols = levels.Of(TUSState::Utah, TStudyKind::Symbols);
        QVERIFY(symbols.IsNew());
        QVERIFY(symbols.someNew);
        QCOMPARE(levels.Of(TUSState::Texas).box, 0);
        QCOMPARE(levels.Summary(TUSState::NewYork, daysLater(1), QTimeZone::utc()),
                 "New York: naming new; comparing new");
    }
};

QTEST_GUILESS_MAIN(tst_StudyLevels)

#include "tst_studylevels.moc"
