// The map's drawing on surfaces of every device pixel ratio Qt gives: the
// lines, drawn at device resolution, still close every state's area.
#include "MapGeometry.h"
#include "MapPainter.h"

#include <QImage>
#include <QTest>

#include <cmath>

namespace {

TColor stateColor(TUSState state)
{
    const int i = int(state);
    return RGB(20 + 4 * i, 230 - 3 * i, 60 + (97 * i) % 180);
}

// Whether any of the device pixels of logical pixel (x, y) has `color`.
bool blockHas(const QImage &image, int x, int y, QRgb color)
{
    const qreal ratio = image.devicePixelRatio();
    const auto device = [ratio](int v) { return int(std::floor(v * ratio + 0.5)); };
    for (int py = device(y); py < device(y + 1); ++py) {
        for (int px = device(x); px < device(x + 1); ++px) {
            if (image.pixel(px, py) == color)
                return true;
        }
    }
    return false;
}

} // namespace

class tst_MapDensity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void areasStayClosed_data();
    void areasStayClosed();
};

void tst_MapDensity::areasStayClosed_data()
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
        QTest::addRow("ratio %g", ratio) << ratio;
}

// Every state filled from its seeds in a colour of its own, without labels:
// no fill reaches the sea (the surface's edge), and every seed still shows
// its own state's colour, so no two states' areas ran into one.
void tst_MapDensity::areasStayClosed()
{
    QFETCH(qreal, ratio);

    QImage surface(qRound(796 * ratio), qRound(508 * ratio), QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    const QRgb sea = ColorToQRgb(clSilver);
    const QRgb line = ColorToQRgb(TMapPainter::LineColor);
    surface.fill(sea);
    TCanvas canvas;
    canvas.SetSurface(&surface);
    canvas.Pen().SetColor(TMapPainter::LineColor);
    const TMapPainter painter(canvas);
    painter.DrawLines();
    for (const TStateDrawing &drawing : StatePaintOrder)
        painter.DrawState(drawing.state, stateColor(drawing.state), false);

    int edgeFills = 0;
    for (int x = 0; x < surface.width(); ++x) {
        for (const int y : {0, surface.height() - 1})
            edgeFills += surface.pixel(x, y) != sea && surface.pixel(x, y) != line;
    }
    for (int y = 0; y < surface.height(); ++y) {
        for (const int x : {0, surface.width() - 1})
            edgeFills += surface.pixel(x, y) != sea && surface.pixel(x, y) != line;
    }
    QCOMPARE(edgeFills, 0);

    for (const TStateDrawing &drawing : StatePaintOrder) {
        for (const TMapPoint &seed : drawing.seeds) {
            QVERIFY2(blockHas(surface, seed.x, seed.y, ColorToQRgb(stateColor(drawing.state))),
                     qPrintable(QStringLiteral("%1's seed %2,%3 shows another colour")
                                    .arg(StateDisplayName(drawing.state))
                                    .arg(seed.x)
                                    .arg(seed.y)));
        }
    }
}

QTEST_GUILESS_MAIN(tst_MapDensity)
#include "tst_mapdensity.moc"
