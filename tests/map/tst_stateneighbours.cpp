// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include "StateKey.h"

#include "StateAreas.h"
#include "StateNeighbours.h"

#include <QTest>

#include <optional>
#include <queue>

// Which states border which, worked out from the lines the map draws, and
// where the arrows lead from each.
Q_DECLARE_METATYPE(TUSState)
Q_DECLARE_METATYPE(TMapDirection)
Q_DECLARE_METATYPE(std::optional<TUSState>)

namespace {

using enum TUSState;
using Maybe = std::optional<TUSState>;

const TStateNeighbours &neighbours()
{
    return TStateNeighbours::Map();
}

constexpr std::array<TMapDirection, 4> Directions{TMapDirection::Up, TMapDirection::Right, TMapDirection::Down,
                                                  TMapDirection::Left};

} // namespace

class tst_StateNeighbours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every state's area is there, Michigan's two peninsulas as one.
    void areas()
    {
        const TStateAreas areas(1);
        for (const TUSStateInfo &info : USStates)
            QVERIFY2(areas.PixelCount(info.state) > 40, qPrintable(keyOf(info.state)));
        QCOMPARE(areas.At(543, 139), Maybe(Michigan)); // lower peninsula
        QCOMPARE(areas.At(511, 103), Maybe(Michigan)); // upper peninsula
        QCOMPARE(areas.At(5, 5), Maybe());             // outside every state
        QCOMPARE(areas.At(136, 88), Maybe());          // on a line
        QCOMPARE(areas.At(-1, 0), Maybe());
    }

    void borders_data()
    {
        QTest::addColumn<TUSState>("a");
        QTest::addColumn<TUSState>("b");
        QTest::addColumn<bool>("border");
        QTest::newRow("Kansas, Nebraska") << Kansas << Nebraska << true;
        QTest::newRow("Kansas, Missouri") << Kansas << Missouri << true;
        QTest::newRow("Kansas, Oklahoma") << Kansas << Oklahoma << true;
        QTest::newRow("Kansas, Colorado") << Kansas << Colorado << true;
        // Four Corners: the lines cross, the areas touch at a point.
        QTest::newRow("Utah, New Mexico") << Utah << NewMexico << false;
        QTest::newRow("Arizona, Colorado") << Arizona << Colorado << false;
        QTest::newRow("Utah, Arizona") << Utah << Arizona << true;
        QTest::newRow("Colorado, New Mexico") << Colorado << NewMexico << true;
        // Michigan's upper peninsula meets Wisconsin, its lower one Indiana
        // and Ohio; Lake Michigan lies between it and Illinois.
        QTest::newRow("Michigan, Wisconsin") << Michigan << Wisconsin << true;
        QTest::newRow("Michigan, Indiana") << Michigan << Indiana << true;
        QTest::newRow("Michigan, Ohio") << Michigan << Ohio << true;
        QTest::newRow("Michigan, Illinois") << Michigan << Illinois << false;
        QTest::newRow("Michigan, Minnesota") << Michigan << Minnesota << false;
        // A short border of few pixels is a border all the same.
        QTest::newRow("Delaware, Pennsylvania") << Delaware << Pennsylvania << true;
        QTest::newRow("Pennsylvania, West Virginia") << Pennsylvania << WestVirginia << true;
        QTest::newRow("Rhode Island, Connecticut") << RhodeIsland << Connecticut << true;
        // Across the sea, or not touching at all.
        QTest::newRow("California, Alaska") << California << Alaska << false;
        QTest::newRow("Alaska, Hawaii") << Alaska << Hawaii << false;
        QTest::newRow("New Jersey, Connecticut") << NewJersey << Connecticut << false;
        QTest::newRow("Texas, Kansas") << Texas << Kansas << false;
    }

    void borders()
    {
        QFETCH(TUSState, a);
        QFETCH(TUSState, b);
        QFETCH(bool, border);
        QCOMPARE(neighbours().Border(a, b), border);
        QCOMPARE(neighbours().Border(b, a), border);
    }

    void allNeighbours_data()
    {
        QTest::addColumn<TUSState>("state");
        QTest::addColumn<QList<TUSState>>("expected");
        QTest::newRow("Maine") << Maine << QList{NewHampshire};
        QTest::newRow("Alaska") << Alaska << QList<TUSState>{};
        QTest::newRow("Hawaii") << Hawaii << QList<TUSState>{};
        QTest::newRow("Michigan") << Michigan << QList{Indiana, Ohio, Wisconsin};
        QTest::newRow("Tennessee") << Tennessee << QList{Alabama,     Arkansas, Georgia,       Kentucky,
                                                         Mississippi, Missouri, NorthCarolina, Virginia};
        QTest::newRow("Missouri") << Missouri
                                  << QList{Arkansas, Illinois, Iowa, Kansas, Kentucky, Nebraska, Oklahoma, Tennessee};
    }

    void allNeighbours()
    {
        QFETCH(TUSState, state);
        QFETCH(QList<TUSState>, expected);
        QCOMPARE(neighbours().Of(state), expected);
    }

    void symmetricAndNeverItself()
    {
        for (const TUSStateInfo &a : USStates) {
            QVERIFY2(!neighbours().Border(a.state, a.state), qPrintable(keyOf(a.state)));
            for (const TUSStateInfo &b : USStates)
                QCOMPARE(neighbours().Border(a.state, b.state), neighbours().Border(b.state, a.state));
        }
    }

    // Each centre lies inside its own state, but Michigan's, which lies
    // between its peninsulas.
    void centres()
    {
        const TStateAreas areas(1);
        for (const TUSStateInfo &info : USStates) {
            const QPoint centre = neighbours().Centre(info.state).toPoint();
            if (info.state != Michigan)
                QVERIFY2(areas.At(centre.x(), centre.y()) == info.state, qPrintable(keyOf(info.state)));
        }
    }

    void arrows_data()
    {
        QTest::addColumn<TUSState>("from");
        QTest::addColumn<TMapDirection>("direction");
        QTest::addColumn<Maybe>("to");
        const auto row = [](TUSState from, TMapDirection direction, Maybe to) {
            static const char *const names[] = {"Up", "Right", "Down", "Left"};
            QTest::addRow("%s %s", qPrintable(keyOf(from)), names[int(direction)]) << from << direction << to;
        };
        using enum TMapDirection;
        row(Kansas, Up, Nebraska);
        row(Kansas, Right, Missouri);
        row(Kansas, Down, Oklahoma);
        row(Kansas, Left, Colorado);
        // A coast, or the map's edge: nothing that way, or only a state
        // across water.
        row(Maine, Up, std::nullopt);
        row(Maine, Right, std::nullopt);
        row(Maine, Down, NewHampshire);
        row(Florida, Down, std::nullopt);
        row(Florida, Up, Georgia);
        row(Washington, Left, std::nullopt);
        row(Washington, Down, Oregon);
        row(Texas, Down, std::nullopt);
        row(RhodeIsland, Right, std::nullopt);
        row(RhodeIsland, Left, Connecticut);
        row(RhodeIsland, Down, NewJersey); // across the sound
        row(Delaware, Up, NewJersey);
        row(Delaware, Left, Maryland);
        // Of two bordering states that way, the one most nearly in line.
        row(Michigan, Down, Indiana);
        row(Ohio, Up, Michigan);
        // No bordering state in the cone: the nearest state in it.
        row(Washington, Right, Montana);
        row(Michigan, Right, Pennsylvania);
        row(Maine, Left, Ohio);
        row(Vermont, Left, Ohio); // New York borders it, 45.3 degrees off
        row(Vermont, Down, Massachusetts);
        // The insets, to and from the mainland.
        row(California, Down, Alaska);
        row(Alaska, Down, Hawaii);
        row(Hawaii, Up, Alaska);
        row(Alaska, Up, Arizona); // nearer than California, 43 degrees off
        row(Alaska, Right, NewMexico);
        row(Alaska, Left, std::nullopt);
        row(Hawaii, Down, std::nullopt);
    }

    void arrows()
    {
        QFETCH(TUSState, from);
        QFETCH(TMapDirection, direction);
        QFETCH(Maybe, to);
        QCOMPARE(neighbours().Toward(from, direction), to);
    }

    // The arrows alone lead from any state to any other.
    void everyStateReachesEveryOther()
    {
        for (const TUSStateInfo &start : USStates) {
            std::array<bool, StateCount> seen{};
            std::queue<TUSState> next;
            next.push(start.state);
            seen[std::size_t(start.state)] = true;
            while (!next.empty()) {
                const TUSState state = next.front();
                next.pop();
                for (const TMapDirection direction : Directions) {
                    if (const Maybe to = neighbours().Toward(state, direction); to && !seen[std::size_t(*to)]) {
                        seen[std::size_t(*to)] = true;
                        next.push(*to);
                    }
                }
            }
            QStringList unreached;
            for (const TUSStateInfo &info : USStates) {
                if (!seen[std::size_t(info.state)])
                    unreached << keyOf(info.state);
            }
            QVERIFY2(unreached.isEmpty(), qPrintable(keyOf(start.state) + QStringLiteral(" does not reach ")
                                                     + unreached.join(QStringLiteral(", "))));
        }
    }
};

PELMORA_TEST_MAIN(tst_StateNeighbours)
#include "tst_stateneighbours.moc"
