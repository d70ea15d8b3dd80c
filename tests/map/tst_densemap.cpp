// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The map control on a screen denser than 1 (run with QT_SCALE_FACTOR at 2
// and at 1.5): drawn at the screen's own resolution straight on the window,
// pressed in logical coordinates, and drawn at whatever ratio it is
// painted at.
#include "TestMain.h"

#include "HitTable.h"
#include "MapAreas.h"
#include "ShownPixels.h"
#include "StateKey.h"
#include "Varnel.h"

#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// A map whose device pixel ratio a test can change, as moving it to a screen
// of another density would, and which counts its paints.
class MovableMap : public TtarvVarnel
{
public:
    qreal ratio = 0; // 0: the screen's own
    int paints = 0;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        if (ratio > 0 && metric == PdmDevicePixelRatio)
            return int(ratio);
        if (ratio > 0 && metric == PdmDevicePixelRatioScaled)
            return int(ratio * devicePixelRatioFScale());
        return TtarvVarnel::metric(metric);
    }
    void Paint() override
    {
        ++paints;
        TtarvVarnel::Paint();
    }
};

// The map as its paint draws it, straight on a surface of `ratio`.
QImage drawnAt(qreal ratio, const TtarvVarnel &map)
{
    std::array<TColor, StateCount> colors;
    for (const TUSStateInfo &row : USStates)
        colors[std::size_t(row.state)] = map.StateColor(row.state);
    return MapAreas::PaintMap(map.size(), ratio, ColorToQRgb(map.Color()), colors, map.ShowStateAbbreviations());
}

} // namespace

class tst_DenseMap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void drawsAtTheScreensRatio();
    void pressesHitInLogicalPoints_data();
    void pressesHitInLogicalPoints();
    void drawsAtThePaintersRatio_data();
    void drawsAtThePaintersRatio();
    void keptPictureOfAnotherRatioIsDrawnAnew();

private:
    std::unique_ptr<MovableMap> m_map;
    qreal m_ratio = 1;
};

void tst_DenseMap::initTestCase()
{
    m_map = std::make_unique<MovableMap>();
    m_map->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_map.get()));
    m_ratio = m_map->devicePixelRatioF();
    QVERIFY2(m_ratio > 1, "run with QT_SCALE_FACTOR above 1");
}

// Not a blown-up picture of the map at ratio 1: the map's own drawing at
// the screen's ratio, on the window pixel for pixel; grab(), which paints
// on a pixmap of its own, shows the same.
void tst_DenseMap::drawsAtTheScreensRatio()
{
    const QImage shown = shownPixels(*m_map);
    QCOMPARE(shown.devicePixelRatio(), m_ratio);
    QCOMPARE(shown.size(), QSize(796, 508) * m_ratio);
    QVERIFY(shown == drawnAt(m_ratio, *m_map));
    QVERIFY(m_map->grab().toImage().convertToFormat(QImage::Format_RGB32) == shown);
}

// A press through the window lands on the state that holds the logical
// point, as at ratio 1: each state's click point, and both sides of a few
// rectangle edges.
void tst_DenseMap::pressesHitInLogicalPoints_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("state");
    for (const TUSStateInfo &row : USStates) {
        const TMapPoint p = ClickPoint(row.state);
        QTest::addRow("%s", qPrintable(keyOf(row.state))) << QPoint(p.x, p.y) << keyOf(row.state);
    }
    QTest::newRow("AK top-left corner") << QPoint(10, 390) << QStringLiteral("Alaska");
    QTest::newRow("left of AK") << QPoint(9, 390) << QString();
    QTest::newRow("AK bottom-right corner") << QPoint(150, 438) << QStringLiteral("Alaska");
    QTest::newRow("below AK") << QPoint(150, 439) << QString();
    QTest::newRow("AL over GA") << QPoint(571, 340) << QStringLiteral("Alabama");
}

void tst_DenseMap::pressesHitInLogicalPoints()
{
    QFETCH(QPoint, at);
    QFETCH(QString, state);

    QString pressed;
    for (const TUSStateInfo &row : USStates) {
        const TUSState s = row.state;
        m_map->SetStateClick(s, TNotifyEvent(nullptr, [&pressed, s](QObject *) { pressed = keyOf(s); }));
    }
    QPoint down(-1, -1);
    m_map->OnMouseDown = [&down](TObject *, TMouseButton, TShiftState, int x, int y) { down = QPoint(x, y); };
    QTest::mouseClick(m_map->windowHandle(), Qt::LeftButton, {}, at);
    m_map->OnMouseDown = nullptr;
    QCOMPARE(down, at);
    QCOMPARE(pressed, state);
}

// Rendered on an image of any ratio (as on a window moved to a screen of
// that density), the map is drawn at that ratio.
void tst_DenseMap::drawsAtThePaintersRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("3") << 3.0;
}

void tst_DenseMap::drawsAtThePaintersRatio()
{
    QFETCH(qreal, ratio);

    QImage image(m_map->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    m_map->render(&image);
    QVERIFY(image == drawnAt(ratio, *m_map));
}

// A picture drawn on outside a paint at one ratio, presented after the
// window has taken another: the map is painted anew at the new one.
void tst_DenseMap::keptPictureOfAnotherRatioIsDrawnAnew()
{
    m_map->ratio = 3;
    m_map->Canvas().Brush().SetColor(clRed);
    m_map->Canvas().FillRect(m_map->rect());
    QCOMPARE(m_map->Canvas().Surface()->devicePixelRatio(), 3.0);
    m_map->ratio = 0;
    m_map->paints = 0;
    m_map->SetStateColor(TUSState::Texas, m_map->StateColor(TUSState::Texas));
    QCOMPARE(m_map->paints, 1);
    QVERIFY(shownPixels(*m_map) == drawnAt(m_ratio, *m_map));
}

QTEST_MAIN(tst_DenseMap)
#include "tst_densemap.moc"
