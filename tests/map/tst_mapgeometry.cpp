#include "MapGeometry.h"

#include <QPoint>
#include <QTest>

#include <algorithm>

namespace {

QPoint toQPoint(TMapPoint p)
{
    return {p.x, p.y};
}

// Even-odd test against the outline's centre line.
bool insideOutline(TMapPoint p)
{
    bool inside = false;
    for (std::size_t i = 0; i + 1 < MapOutline.size(); ++i) {
        const TMapPoint a = MapOutline[i];
        const TMapPoint b = MapOutline[i + 1];
        if ((a.y > p.y) != (b.y > p.y)) {
            const double crossX = a.x + double(p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < crossX)
                inside = !inside;
        }
    }
    return inside;
}

bool insideInset(const TInsetRect &r, TMapPoint p)
{
    return r.x1 < p.x && p.x < r.x2 - 1 && r.y1 < p.y && p.y < r.y2 - 1;
}

const TStateDrawing &drawingOf(TUSState state)
{
    return *std::find_if(StatePaintOrder.begin(), StatePaintOrder.end(),
                         [state](const TStateDrawing &d) { return d.state == state; });
}

} // namespace

class tst_MapGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outlineIsClosed();
    void linesStayInDrawingArea();
    void insets();
    void border_data();
    void border();
    void segmentCounts();
    void paintOrder();
    void michiganHasTwoOfEach();
    void labelsOnSeeds();
    void seedsInsideTheMap();
    void labelsOutsideTheOutline();
};

void tst_MapGeometry::outlineIsClosed()
{
    QCOMPARE(int(MapOutline.size()), 177);
    QCOMPARE(toQPoint(MapOutline.front()), QPoint(83, 11));
    QCOMPARE(toQPoint(MapOutline.back()), toQPoint(MapOutline.front()));
    // Only the closing point comes back to the start, and no segment is empty.
    QCOMPARE(std::count(MapOutline.begin(), MapOutline.end(), MapOutline.front()), 2);
    for (std::size_t i = 1; i < MapOutline.size(); ++i)
        QVERIFY2(!(MapOutline[i] == MapOutline[i - 1]), qPrintable(QString::number(i + 1)));
}

void tst_MapGeometry::linesStayInDrawingArea()
{
    QList<QPoint> points;
    for (TMapPoint p : MapOutline)
        points << toQPoint(p);
    for (std::span<const TMapPoint> border : MapBorders) {
        for (TMapPoint p : border)
            points << toQPoint(p);
    }
    for (const TInsetRect &r : MapInsets)
        points << QPoint(r.x1, r.y1) << QPoint(r.x2, r.y2);

    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
        [](QPoint a, QPoint b) { return a.x() < b.x(); });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
        [](QPoint a, QPoint b) { return a.y() < b.y(); });
    QCOMPARE(minX->x(), 8);
    QCOMPARE(maxX->x(), 778);
    QCOMPARE(minY->y(), 11);
    QCOMPARE(maxY->y(), 500);
}

// Alaska and Hawaii are plain 140 x 50 frames, Alaska's above Hawaii's.
void tst_MapGeometry::insets()
{
    const TInsetRect &alaska = MapInsets[0];
    const TInsetRect &hawaii = MapInsets[1];
    for (const TInsetRect &r : MapInsets) {
        QCOMPARE(r.x2 - r.x1, 140);
        QCOMPARE(r.y2 - r.y1, 50);
    }
    QCOMPARE(QPoint(alaska.x1, alaska.y1), QPoint(10, 390));
    QCOMPARE(QPoint(hawaii.x1, hawaii.y1), QPoint(10, 450));
    QVERIFY(alaska.y2 < hawaii.y1);
}

void tst_MapGeometry::border_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("last");

    QTest::newRow("border 1") << 0 << 8 << QPoint(147, 32) << QPoint(55, 63);
    QTest::newRow("border 2") << 1 << 7 << QPoint(136, 88) << QPoint(19, 134);
    QTest::newRow("border 3") << 2 << 8 << QPoint(75, 152) << QPoint(113, 350);
    QTest::newRow("border 4") << 3 << 5 << QPoint(116, 163) << QPoint(122, 300);
    QTest::newRow("border 5") << 4 << 3 << QPoint(138, 266) << QPoint(199, 385);
    QTest::newRow("border 6") << 5 << 5 << QPoint(156, 172) << QPoint(211, 277);
    QTest::newRow("border 7") << 6 << 12 << QPoint(161, 34) << QPoint(197, 180);
    QTest::newRow("border 8") << 7 << 4 << QPoint(305, 62) << QPoint(205, 131);
    QTest::newRow("border 9") << 8 << 3 << QPoint(299, 135) << QPoint(221, 202);
    QTest::newRow("border 10") << 9 << 4 << QPoint(291, 210) << QPoint(211, 277);
    QTest::newRow("border 11") << 10 << 6 << QPoint(302, 288) << QPoint(238, 379);
    QTest::newRow("border 12") << 11 << 10 << QPoint(301, 294) << QPoint(442, 426);
    QTest::newRow("border 13") << 12 << 3 << QPoint(391, 64) << QPoint(301, 115);
    QTest::newRow("border 14") << 13 << 9 << QPoint(398, 121) << QPoint(295, 173);
    QTest::newRow("border 15") << 14 << 3 << QPoint(400, 188) << QPoint(319, 230);
    QTest::newRow("border 16") << 15 << 5 << QPoint(415, 234) << QPoint(315, 288);
    QTest::newRow("border 17") << 16 << 3 << QPoint(428, 289) << QPoint(430, 351);
    QTest::newRow("border 18") << 17 << 7 << QPoint(400, 167) << QPoint(452, 108);
    QTest::newRow("border 19") << 18 << 5 << QPoint(468, 164) << QPoint(518, 179);
    QTest::newRow("border 20") << 19 << 8 << QPoint(480, 183) << QPoint(410, 222);
    QTest::newRow("border 21") << 20 << 12 << QPoint(470, 224) << QPoint(428, 299);
    QTest::newRow("border 22") << 21 << 6 << QPoint(501, 304) << QPoint(437, 364);
    QTest::newRow("border 23") << 22 << 8 << QPoint(483, 363) << QPoint(515, 420);
    QTest::newRow("border 24") << 23 << 6 << QPoint(524, 196) << QPoint(506, 285);
    QTest::newRow("border 25") << 24 << 5 << QPoint(479, 108) << QPoint(515, 131);
    QTest::newRow("border 26") << 25 << 2 << QPoint(535, 192) << QPoint(579, 187);
    QTest::newRow("border 27") << 26 << 8 << QPoint(561, 190) << QPoint(522, 269);
    QTest::newRow("border 28") << 27 << 8 << QPoint(567, 240) << QPoint(504, 294);
    QTest::newRow("border 29") << 28 << 5 << QPoint(591, 283) << QPoint(495, 323);
    QTest::newRow("border 30") << 29 << 2 << QPoint(528, 321) << QPoint(529, 410);
    QTest::newRow("border 31") << 30 << 6 << QPoint(566, 318) << QPoint(546, 409);
    QTest::newRow("border 32") << 31 << 6 << QPoint(582, 393) << QPoint(638, 393);
    QTest::newRow("border 33") << 32 << 5 << QPoint(583, 315) << QPoint(645, 365);
    QTest::newRow("border 34") << 33 << 7 << QPoint(605, 313) << QPoint(675, 323);
    QTest::newRow("border 35") << 34 << 2 << QPoint(618, 281) << QPoint(709, 264);
    QTest::newRow("border 36") << 35 << 5 << QPoint(618, 174) << QPoint(598, 245);
    QTest::newRow("border 37") << 36 << 6 << QPoint(627, 170) << QPoint(713, 183);
    QTest::newRow("border 38") << 37 << 3 << QPoint(698, 96) << QPoint(715, 172);
    QTest::newRow("border 39") << 38 << 5 << QPoint(721, 89) << QPoint(710, 137);
    QTest::newRow("border 40") << 39 << 4 << QPoint(725, 80) << QPoint(719, 135);
    QTest::newRow("border 41") << 40 << 3 << QPoint(713, 151) << QPoint(746, 151);
    QTest::newRow("border 42") << 41 << 2 << QPoint(734, 145) << QPoint(738, 160);
    QTest::newRow("border 43") << 42 << 4 << QPoint(695, 168) << QPoint(710, 214);
    QTest::newRow("border 44") << 43 << 2 << QPoint(627, 215) << QPoint(696, 202);
    QTest::newRow("border 45") << 44 << 2 << QPoint(627, 215) << QPoint(625, 207);
    QTest::newRow("border 46") << 45 << 5 << QPoint(641, 212) << QPoint(709, 236);
    QTest::newRow("border 47") << 46 << 3 << QPoint(692, 203) << QPoint(707, 224);
    QTest::newRow("border 48") << 47 << 4 << QPoint(667, 216) << QPoint(609, 263);
}

void tst_MapGeometry::border()
{
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QPoint, first);
    QFETCH(QPoint, last);

    const std::span<const TMapPoint> border = MapBorders.at(index);
    QCOMPARE(int(border.size()), count);
    QCOMPARE(toQPoint(border.front()), first);
    QCOMPARE(toQPoint(border.back()), last);
}

// A full paint draws 176 outline segments and 206 border segments.
void tst_MapGeometry::segmentCounts()
{
    QCOMPARE(int(MapOutline.size()) - 1, 176);
    int borderSegments = 0;
    for (std::span<const TMapPoint> border : MapBorders) {
        QVERIFY(border.size() >= 2);
        borderSegments += int(border.size()) - 1;
    }
    QCOMPARE(borderSegments, 206);
}

// States are painted in the order the control declares its colour fields,
// except that Connecticut and Rhode Island come right after Alabama.
void tst_MapGeometry::paintOrder()
{
    using enum TUSState;
    QList<TUSState> expected{
        Alabama,      Alaska,      Arkansas,      Arizona,      California,  Colorado,
        Delaware,     Florida,     Georgia,       Hawaii,       Iowa,        Idaho,
        Illinois,     Indiana,     Kansas,        Kentucky,     Louisiana,   Massachusetts,
        Maryland,     Maine,       Michigan,      Minnesota,    Missouri,    Mississippi,
        Montana,      NorthCarolina, NorthDakota, Nebraska,     NewHampshire, NewJersey,
        NewMexico,    Nevada,      NewYork,       Ohio,         Oklahoma,    Oregon,
        Pennsylvania, RhodeIsland, SouthCarolina, SouthDakota,  Tennessee,   Texas,
        Utah,         Virginia,    Vermont,       Washington,   Wisconsin,   WestVirginia,
        Wyoming,      Connecticut,
    };
    expected.removeOne(Connecticut);
    expected.removeOne(RhodeIsland);
    expected.insert(1, Connecticut);
    expected.insert(2, RhodeIsland);

    QList<TUSState> painted;
    for (const TStateDrawing &d : StatePaintOrder)
        painted << d.state;
    QCOMPARE(painted, expected);

    std::sort(painted.begin(), painted.end());
    QVERIFY(std::unique(painted.begin(), painted.end()) == painted.end());
    QCOMPARE(int(painted.size()), StateCount);
}

// One fill and one label per peninsula: the lower peninsula is filled first,
// the upper one labelled first.
void tst_MapGeometry::michiganHasTwoOfEach()
{
    for (const TStateDrawing &d : StatePaintOrder) {
        const int expected = d.state == TUSState::Michigan ? 2 : 1;
        QCOMPARE(int(d.seeds.size()), expected);
        QCOMPARE(int(d.labels.size()), expected);
    }
    const TStateDrawing &michigan = drawingOf(TUSState::Michigan);
    QCOMPARE(toQPoint(michigan.seeds[0]), QPoint(543, 139));
    QCOMPARE(toQPoint(michigan.seeds[1]), QPoint(511, 103));
    QCOMPARE(toQPoint(michigan.labels[0]), QPoint(511, 103));
    QCOMPARE(toQPoint(michigan.labels[1]), QPoint(547, 143));
}

// Twenty single-part states are labelled on their seed, the other
// twenty-nine a little way off. Michigan's upper label sits on its upper
// seed, the lower one 4 pixels right of and below the lower seed.
void tst_MapGeometry::labelsOnSeeds()
{
    int onSeed = 0;
    int offSeed = 0;
    for (const TStateDrawing &d : StatePaintOrder) {
        if (d.state == TUSState::Michigan)
            continue;
        if (d.labels[0] == d.seeds[0])
            ++onSeed;
        else
            ++offSeed;
    }
    QCOMPARE(onSeed, 20);
    QCOMPARE(offSeed, 29);

    const TStateDrawing &michigan = drawingOf(TUSState::Michigan);
    QCOMPARE(toQPoint(michigan.labels[0]), toQPoint(michigan.seeds[1]));
    QCOMPARE(toQPoint(michigan.labels[1]) - toQPoint(michigan.seeds[0]), QPoint(4, 4));
}

// Every fill starts on the map: Alaska and Hawaii inside their frames, the
// other states inside the outline.
void tst_MapGeometry::seedsInsideTheMap()
{
    for (const TStateDrawing &d : StatePaintOrder) {
        const QByteArray key = StateInfo(d.state).key.toUtf8();
        for (TMapPoint seed : d.seeds) {
            if (d.state == TUSState::Alaska || d.state == TUSState::Hawaii) {
                const TInsetRect &inset = MapInsets[d.state == TUSState::Alaska ? 0 : 1];
                QVERIFY2(insideInset(inset, seed), key.constData());
                QVERIFY2(!insideOutline(seed), key.constData());
            } else {
                QVERIFY2(insideOutline(seed), key.constData());
            }
        }
    }
}

// The six arrow labels stand in the ocean east of their states and
// Vermont's label above the outline; every other label is on the map.
// Massachusetts' arrow reaches furthest right.
void tst_MapGeometry::labelsOutsideTheOutline()
{
    using enum TUSState;
    QList<TUSState> outside;
    int rightmost = 0;
    for (const TStateDrawing &d : StatePaintOrder) {
        for (TMapPoint label : d.labels) {
            rightmost = std::max(rightmost, label.x);
            const bool inInset = std::any_of(MapInsets.begin(), MapInsets.end(),
                [label](const TInsetRect &r) { return insideInset(r, label); });
            if (!insideOutline(label) && !inInset)
                outside << d.state;
        }
    }
    std::sort(outside.begin(), outside.end());
    QCOMPARE(outside, QList<TUSState>({Connecticut, Delaware, Massachusetts, NewHampshire,
                                       NewJersey, RhodeIsland, Vermont}));
    QCOMPARE(rightmost, 754);
}

QTEST_APPLESS_MAIN(tst_MapGeometry)

#include "tst_mapgeometry.moc"
