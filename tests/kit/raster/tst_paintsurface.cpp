// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a paint event's surface lies: the window's own pixels under the
// widget when Qt paints it whole on a 32-bit image, an image of its own
// drawn through the painter otherwise; the pixels shown are the same.
#include "Canvas.h"
#include "PaintSurface.h"
#include "ShownPixels.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

namespace {

constexpr QRgb Ground = 0xFF204060;
constexpr QRgb Drawn = 0xFF00C300; // exact in 16 bits as well

enum Where { NotPainted, InPlace, OwnImage };

// Fills its paint surface with a canvas and notes where it lay.
class Filler : public QWidget
{
public:
    using QWidget::QWidget;
    Where where = NotPainted;
    qreal ratio = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        TPaintSurface surface(painter, size(), devicePixelRatioF());
        TCanvas canvas;
        canvas.SetSurface(&surface.Image());
        canvas.Brush().SetColor(QRgbToColor(Drawn));
        canvas.FillRect(rect());
        where = surface.InPlace() ? InPlace : OwnImage;
        ratio = surface.Image().devicePixelRatio();
    }
};

// A window in the ground colour with a filler at a whole offset in it.
struct Scene
{
    QWidget window;
    Filler *filler = new Filler(&window);

    Scene()
    {
        window.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor::fromRgb(Ground));
        window.setPalette(palette);
        window.resize(60, 40);
        filler->setGeometry(5, 7, 30, 20);
        filler->setAttribute(Qt::WA_OpaquePaintEvent);
    }
};

enum How { PartRepainted, Covered, Rendered16 };

bool all(const QImage &image, QRgb color)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            if (rgb.pixel(x, y) != color)
                return false;
        }
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(How)

class tst_PaintSurface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowIsWrittenInPlace();
    void ownImageWhereNotWhole_data();
    void ownImageWhereNotWhole();
    void renderedImageIsWrittenInPlace_data();
    void renderedImageIsWrittenInPlace();
};

void tst_PaintSurface::windowIsWrittenInPlace()
{
    Scene scene;
    scene.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
    QCOMPARE(scene.filler->where, InPlace);

    QVERIFY(all(shownPixels(*scene.filler), Drawn));
    // Nothing past the widget's edges.
    QImage window = shownPixels(scene.window);
    QCOMPARE(window.pixel(4, 7), Ground);
    QCOMPARE(window.pixel(35, 7), Ground);
    QCOMPARE(window.pixel(5, 6), Ground);
    QCOMPARE(window.pixel(5, 27), Ground);
}

void tst_PaintSurface::ownImageWhereNotWhole_data()
{
    QTest::addColumn<How>("how");
    QTest::newRow("part of it repainted") << PartRepainted;
    QTest::newRow("a sibling over it") << Covered;
    QTest::newRow("rendered on a 16-bit image") << Rendered16;
}

void tst_PaintSurface::ownImageWhereNotWhole()
{
    QFETCH(How, how);

    Scene scene;
    QWidget *cover = nullptr;
    if (how == Covered) {
        cover = new QWidget(&scene.window);
        cover->setGeometry(20, 10, 30, 5);
        cover->setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::white);
        cover->setPalette(palette);
    }
    scene.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
    scene.filler->where = NotPainted;

    QImage shown;
    switch (how) {
    case PartRepainted:
        scene.filler->repaint(QRect(2, 2, 5, 5));
        shown = shownPixels(*scene.filler).copy(2, 2, 5, 5);
        break;
    case Covered:
        scene.filler->repaint();
        shown = shownPixels(*scene.filler).copy(0, 0, 15, 20);
        QCOMPARE(shownPixels(*cover).pixel(0, 0), qRgb(255, 255, 255));
        break;
    case Rendered16:
        shown = QImage(scene.filler->size(), QImage::Format_RGB16);
        scene.filler->render(&shown);
        break;
    }
    QCOMPARE(scene.filler->where, OwnImage);
    QVERIFY(all(shown, Drawn));
}

// QWidget::render on an image, and grab(): a pixmap here is an image too.
void tst_PaintSurface::renderedImageIsWrittenInPlace_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
}

void tst_PaintSurface::renderedImageIsWrittenInPlace()
{
    QFETCH(qreal, ratio);

    Filler filler;
    filler.resize(30, 20);
    QImage image(QSize(40, 30) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Ground);
    filler.render(&image, QPoint(3, 4));
    QCOMPARE(filler.where, InPlace);
    QCOMPARE(filler.ratio, ratio);
    QVERIFY(all(image.copy(QRect(QPoint(3, 4) * ratio, filler.size() * ratio)), Drawn));
    QCOMPARE(image.pixel(QPoint(2, 4) * ratio), Ground);
    QCOMPARE(image.pixel(QPoint(33, 4) * ratio), Ground);

    filler.where = NotPainted;
    QVERIFY(all(filler.grab().toImage(), Drawn));
    QCOMPARE(filler.where, InPlace);
}

QTEST_MAIN(tst_PaintSurface)
#include "tst_paintsurface.moc"
