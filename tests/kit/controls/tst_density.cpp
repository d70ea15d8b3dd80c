// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Controls on a screen of twice the density (run with QT_SCALE_FACTOR=2).
#include "BitBtn.h"
#include "Form.h"
#include "Image.h"
#include "PixelArt.h"
#include "TestMain.h"

#include <QFile>
#include <QIcon>
#include <QScrollArea>
#include <QTemporaryDir>

namespace {

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb White = 0xFFFFFFFF;

// A 2 x 2 staircase, red over blue: "rb" / "rr".
const char Staircase[] = "/* XPM */\n"
                         "static const char *staircase[] = {\n"
                         "\"2 2 2 1\",\n"
                         "\"r c #FF0000\",\n"
                         "\"b c #0000FF\",\n"
                         "\"rb\",\n"
                         "\"rr\"};\n";

// Two frames of 2 x 2 side by side, keyed on white (the lower-left pixel).
const char Glyph[] = "/* XPM */\n"
                     "static const char *glyph[] = {\n"
                     "\"4 2 3 1\",\n"
                     "\"w c #FFFFFF\",\n"
                     "\"r c #FF0000\",\n"
                     "\"b c #0000FF\",\n"
                     "\"rbbb\",\n"
                     "\"wrbb\"};\n";

QList<QRgb> pixels(const QImage &image)
{
    QList<QRgb> all;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x)
            all += argb.pixel(x, y);
    }
    return all;
}

} // namespace

class tst_Density : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pictureIsDoubledAsPixelArt();
    void glyphHasADoubledFrame();
    void formPaintsAtDeviceResolution();

private:
    QString write(const char *name, const char *contents);

    QTemporaryDir m_dir;
};

void tst_Density::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QWidget probe;
    QCOMPARE(probe.devicePixelRatioF(), 2.0);
}

QString tst_Density::write(const char *name, const char *contents)
{
    const QString path = m_dir.filePath(QLatin1String(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(contents);
    return path;
}

// Blown up, the staircase's step would be a 2 x 2 block; doubled, the inner
// corner is filled in.
void tst_Density::pictureIsDoubledAsPixelArt()
{
    TImage image;
    image.SetAutoSize(true);
    image.SetPicture(write("staircase.xpm", Staircase));
    QCOMPARE(image.size(), QSize(2, 2));

    QImage shown(4, 4, QImage::Format_ARGB32);
    shown.setDevicePixelRatio(2);
    shown.fill(Qt::transparent);
    image.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);

    QCOMPARE(pixels(shown),
             (QList<QRgb>{Red, Red, Blue, Blue, Red, Red, Red, Blue, Red, Red, Red, Red, Red, Red, Red, Red}));
}

void tst_Density::glyphHasADoubledFrame()
{
    TBitBtn button;
    button.SetGlyph(write("glyph.xpm", Glyph));
    button.SetNumGlyphs(2);

    const QImage dense = button.icon().pixmap(QSize(2, 2), 2.0).toImage();
    QCOMPARE(dense.size(), QSize(4, 4));
    const QImage frame = QImage(m_dir.filePath(QStringLiteral("glyph.xpm"))).copy(0, 0, 2, 2);
    QImage expected = PixelArt::Doubled(frame).convertToFormat(QImage::Format_ARGB32);
    // The key colour is cut out, at twice the density too.
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) == White)
                expected.setPixel(x, y, 0);
        }
    }
    QCOMPARE(pixels(dense), pixels(expected));
}

// What a form's OnPaint draws is drawn at the screen's resolution: a band
// from logical row 1 covers device rows 2 and 3 exactly, and text is the
// font at twice its size, so its pixels do not all come in 2 x 2 blocks.
void tst_Density::formPaintsAtDeviceResolution()
{
    TForm form;
    form.SetBounds(0, 0, 100, 80);
    form.OnPaint = TNotifyEvent(&form, [&form](TObject *) {
        TCanvas &canvas = form.Canvas();
        canvas.Brush().SetColor(clRed);
        canvas.FillRect(0, 1, 60, 2);
        canvas.Brush().SetStyle(bsClear);
        canvas.Font().SetHeight(-11);
        canvas.TextOut(4, 8, QStringLiteral("MI"));
    });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QImage shown = form.ScrollArea()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    const QPoint client(0, 0);
    for (int y = 0; y < 6; ++y)
        QCOMPARE(shown.pixel(client + QPoint(20, y)) == Red, y == 2 || y == 3);

    bool unevenBlock = false;
    for (int y = client.y() + 16; y < client.y() + 48; y += 2) {
        for (int x = client.x() + 8; x < client.x() + 60; x += 2) {
            const QRgb p = shown.pixel(x, y);
            if (shown.pixel(x + 1, y) != p || shown.pixel(x, y + 1) != p || shown.pixel(x + 1, y + 1) != p)
                unevenBlock = true;
        }
    }
    QVERIFY2(unevenBlock, "the text is a blown-up bitmap");
}

PELMORA_TEST_MAIN(tst_Density)
#include "tst_density.moc"
