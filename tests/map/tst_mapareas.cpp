// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MapAreas.h"
#include "MapGeometry.h"

#include <QTest>

#include <optional>
#include <vector>

// The map's lines, drawn the way the map paints them, must split the surface
// so that every fill covers its own state only: a seed off the lines, no two
// seeds in one area (Michigan's two peninsulas included) and no area reaching
// the outside.
namespace {

struct Seed
{
    QString name;
    QPoint at;
};

std::vector<Seed> allSeeds()
{
    std::vector<Seed> seeds;
    for (const TStateDrawing &drawing : StatePaintOrder) {
        for (const TMapPoint &p : drawing.seeds) {
            seeds.push_back(
                {QStringLiteral("%1 at %2,%3").arg(StateInfo(drawing.state).key).arg(p.x).arg(p.y), QPoint(p.x, p.y)});
        }
    }
    return seeds;
}

} // namespace

class tst_MapAreas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void seedAreaIsClosed_data();
    void seedAreaIsClosed();

private:
    // The main window's 800 x 507 surface.
    std::optional<MapAreas::Areas> m_areas;
};

void tst_MapAreas::initTestCase()
{
    m_areas.emplace(MapAreas::DrawLines(QSize(800, 507), qRgb(0xF0, 0xF0, 0xF0)));
}

void tst_MapAreas::seedAreaIsClosed_data()
{
    QTest::addColumn<QPoint>("seed");
    for (const Seed &seed : allSeeds())
        QTest::newRow(qPrintable(seed.name)) << seed.at;
}

void tst_MapAreas::seedAreaIsClosed()
{
    QFETCH(QPoint, seed);

    const int area = m_areas->At(seed);
    QVERIFY2(area != MapAreas::Areas::Line, "the seed lies on a line");
    QVERIFY2(!m_areas->TouchesEdge(area), "the area reaches the outside");
    for (const Seed &other : allSeeds()) {
        if (other.at != seed)
            QVERIFY2(m_areas->At(other.at) != area, qPrintable(QStringLiteral("reaches %1").arg(other.name)));
    }
}

QTEST_MAIN(tst_MapAreas)
#include "tst_mapareas.moc"
