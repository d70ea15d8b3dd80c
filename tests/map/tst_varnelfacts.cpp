// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include "Varnel.h"

#include <QTest>

#include <algorithm>

// The facts every map control carries. The values themselves are held
// against a second copy in tst_statefacts; here: that a control has them
// from construction on, and that it hands out the built-in store itself,
// which the facts window reads directly.
namespace {

// Every field as text. The binding lists all thirteen, so a field added to
// the record stops this from compiling rather than going unchecked.
QStringList fields(const TStateFacts &facts)
{
    const auto &[nickname, totalArea, totalAreaRank, landArea, landAreaRank, capital, motto, flower, bird, tree, song,
                 enteredUnionDate, enteredUnionRank] = facts;
    return {nickname.toString(),
            QString::number(totalArea),
            QString::number(totalAreaRank),
            QString::number(landArea),
            QString::number(landAreaRank),
            capital.toString(),
            motto.toString(),
            flower.toString(),
            bird.toString(),
            tree.toString(),
            song.toString(),
            QString::number(enteredUnionDate, 'g', 17),
            QString::number(enteredUnionRank)};
}

QList<QStringList> allFields(const TtarvVarnel &map)
{
    QList<QStringList> records;
    for (const TUSStateInfo &row : USStates)
        records << fields(map.StateFacts(row.state));
    return records;
}

QList<QStringList> builtInFields()
{
    QList<QStringList> records;
    for (const TStateFacts &facts : StateFactsTable)
        records << fields(facts);
    return records;
}

} // namespace

class tst_VarnelFacts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void heldFromConstruction()
    {
        TtarvVarnel map;
        QVERIFY(!map.parent());
        QVERIFY(!map.HandleAllocated());
        QCOMPARE(allFields(map), builtInFields());
        QCOMPARE(map.StateFacts(TUSState::Wyoming).Capital.toString(), QStringLiteral("Cheyenne"));
    }

    // No control keeps a copy of its own, whatever is done with it: the
    // facts window, which reads the store, shows what every control holds.
    void oneStoreForEveryControl()
    {
        TtarvVarnel plain;
        TtarvVarnel used;
        used.show();
        QVERIFY(QTest::qWaitForWindowExposed(&used));
        for (const TUSStateInfo &row : USStates)
            used.SetStateColor(row.state, clRed);
        used.SetShowStateAbbreviations(false);
        used.RecreateWnd();
        for (const TUSStateInfo &row : USStates) {
            QVERIFY2(&plain.StateFacts(row.state) == &StateFactsOf(row.state), qPrintable(row.key.toString()));
            QVERIFY2(&used.StateFacts(row.state) == &StateFactsOf(row.state), qPrintable(row.key.toString()));
        }
    }

    void earliestAndLatestAdmission()
    {
        TtarvVarnel map;
        const auto byDate = [&map](const TUSStateInfo &a, const TUSStateInfo &b) {
            return map.StateFacts(a.state).EnteredUnionDate < map.StateFacts(b.state).EnteredUnionDate;
        };
        const auto [first, last] = std::minmax_element(USStates.begin(), USStates.end(), byDate);

        QCOMPARE(first->state, TUSState::Delaware);
        QCOMPARE(map.StateFacts(first->state).EnteredUnionDate, -40930.0);
        QCOMPARE(DateTimeToDate(map.StateFacts(first->state).EnteredUnionDate), QDate(1787, 12, 7));
        QCOMPARE(map.StateFacts(first->state).EnteredUnionRank, 1);

        QCOMPARE(last->state, TUSState::Hawaii);
        QCOMPARE(map.StateFacts(last->state).EnteredUnionDate, 21783.0);
        QCOMPARE(DateTimeToDate(map.StateFacts(last->state).EnteredUnionDate), QDate(1959, 8, 21));
        QCOMPARE(map.StateFacts(last->state).EnteredUnionRank, 50);
    }
};

PELMORA_TEST_MAIN(tst_VarnelFacts)
#include "tst_varnelfacts.moc"
