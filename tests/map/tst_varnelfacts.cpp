#include "TestMain.h"

#include "Varnel.h"

#include <QTest>

#include <algorithm>

// The facts every map control carries. The values themselves are held
// against a second copy in tst_statefacts; here: that a control has them
// from construction on, that every control has the same, and that nothing
// the control does changes them.
namespace {

// Every field as text. The binding lists all thirteen, so a field added to
// the record stops this from compiling rather than going unchecked.
QStringList fields(const TStateFacts &facts)
{
    const auto &[nickname, totalArea, totalAreaRank, landArea, landAreaRank, capital, motto, flower, bird, tree,
                 song, enteredUnionDate, enteredUnionRank] = facts;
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

    void sameInEveryInstance()
    {
        TtarvVarnel plain;
        TtarvVarnel coloured;
        for (const TUSStateInfo &row : USStates)
            coloured.SetStateColor(row.state, clRed);
        coloured.SetShowStateAbbreviations(false);
        QCOMPARE(allFields(coloured), allFields(plain));
    }

    // Colours, the switch, painting, a new window and clicks leave the
    // records as they were.
    void unchangedByUse()
    {
        TtarvVarnel map;
        const QList<QStringList> before = allFields(map);

        map.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        for (const TUSStateInfo &row : USStates)
            map.SetStateColor(row.state, clYellow);
        map.SetShowStateAbbreviations(false);
        map.SetShowStateAbbreviations(true);
        map.Refresh();
        map.RecreateWnd();
        int clicks = 0;
        for (const TUSStateInfo &row : USStates)
            map.SetStateClick(row.state, TNotifyEvent(nullptr, [&clicks](QObject *) { ++clicks; }));
        for (const QPoint at : {QPoint(76, 410), QPoint(571, 340), QPoint(40, 255), QPoint(780, 505)}) {
            QTest::mouseClick(&map, Qt::LeftButton, {}, at);
            QTest::mouseDClick(&map, Qt::RightButton, {}, at);
            QTest::mouseRelease(&map, Qt::RightButton, {}, at);
        }
        QCOMPARE(clicks, 6);

        QCOMPARE(allFields(map), before);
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
