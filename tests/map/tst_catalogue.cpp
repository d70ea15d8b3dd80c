// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "USState.h"

#include <QTest>

#include <set>

class tst_Catalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fiftyDistinctRowsInKeyOrder()
    {
        std::set<QStringView> keys, labels;
        for (int i = 0; i < StateCount; ++i) {
            QCOMPARE(int(USStates[i].state), i);
            keys.insert(USStates[i].key);
            labels.insert(USStates[i].label);
            if (i > 0)
                QVERIFY2(USStates[i - 1].key < USStates[i].key, qPrintable(USStates[i].key.toString()));
        }
        QCOMPARE(keys.size(), size_t(StateCount));
        QCOMPARE(labels.size(), size_t(StateCount));
        QCOMPARE(StateInfo(TUSState::Wyoming).key, u"Wyoming");
    }

    void keysMatchExactly_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("state");
        QTest::newRow("NewHampshire") << "NewHampshire" << int(TUSState::NewHampshire);
        QTest::newRow("Virginia") << "Virginia" << int(TUSState::Virginia);
        QTest::newRow("WestVirginia") << "WestVirginia" << int(TUSState::WestVirginia);
        QTest::newRow("with a blank") << "New Hampshire" << -1;
        QTest::newRow("lower case") << "newhampshire" << -1;
        QTest::newRow("upper case") << "ALABAMA" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void keysMatchExactly()
    {
        QFETCH(QString, key);
        QFETCH(int, state);
        const std::optional<TUSState> found = StateFromKey(key);
        QCOMPARE(found ? int(*found) : -1, state);
    }

    void namesFollowTheKey()
    {
        QCOMPARE(StateColorPropertyName(TUSState::NewHampshire), QStringLiteral("NewHampshireColor"));
        QCOMPARE(StateClickEventName(TUSState::NewHampshire), QStringLiteral("OnNewHampshireClick"));
        QCOMPARE(StateInfo(TUSState::Connecticut).label, u"<-- CT");
    }
};

QTEST_APPLESS_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"
