// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"

#include "TextPicture.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

// Pictures are drawn one character per pixel:
// '.' white paper, '#' ink, 'x' silver, 'o' red,
// 'b' whatever clBtnFace shows.
namespace {

// A dark blue, unlike every other colour of the pictures.
constexpr TColor Ink = 0x400000;

// Made anew each time: clBtnFace shows what the application's palette says.
TextPicture pictures()
{
    return TextPicture({{u'.', ColorToQRgb(clWhite)},
                        {u'#', ColorToQRgb(Ink)},
                        {u'x', ColorToQRgb(clSilver)},
                        {u'o', ColorToQRgb(clRed)},
                        {u'b', ColorToQRgb(ColorToRGB(clBtnFace))}});
}

const QStringList Blank{"........", "........", "........", "........", "........", "........", "........", "........"};

// A canvas on an 8 x 8 sheet of white paper.
struct Sheet
{
    Sheet() { canvas.SetSurface(&image); }
    QImage image = pictures().image(Blank);
    TCanvas canvas;
};

} // namespace

class tst_Canvas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void withoutSurfaceNothingIsDrawn();
    void surfaceSourceIsAskedOnlyToDraw();
    void polyline_data();
    void polyline();
    void rectangle_data();
    void rectangle();
    void fillRect();
    void fillRectAnyQRect_data();
    void fillRectAnyQRect();
    void floodFill();
    void textOut_data();
    void textOut();
    void textOutFarOff_data();
    void textOutFarOff();
    void textOutIsQPainterText_data();
    void textOutIsQPainterText();
    void denseSurface_data();
    void denseSurface();
    void denseTextIsQPainterTextAtScale();
    void denseTextKeepsToItsBox_data();
    void denseTextKeepsToItsBox();
};

void tst_Canvas::defaults()
{
    TCanvas canvas;
    QCOMPARE(canvas.Pen().Color(), clBlack);
    QCOMPARE(canvas.Pen().Width(), 1);
    QCOMPARE(canvas.Brush().Color(), clWhite);
    QCOMPARE(canvas.Brush().Style(), bsSolid);
    QCOMPARE(canvas.Font().Name(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(canvas.Font().Height(), -11);
    QCOMPARE(canvas.Font().Color(), clWindowText);

    // Giving a clear brush a colour makes it solid.
    canvas.Brush().SetStyle(bsClear);
    canvas.Brush().SetColor(clSilver);
    QCOMPARE(canvas.Brush().Style(), bsSolid);
}

void tst_Canvas::withoutSurfaceNothingIsDrawn()
{
    TCanvas canvas;
    canvas.MoveTo(1, 1);
    canvas.LineTo(5, 5);
    canvas.Rectangle(0, 0, 8, 8);
    canvas.FillRect(0, 0, 8, 8);
    canvas.TextOut(0, 0, QStringLiteral("AL"));
    QCOMPARE(canvas.FloodFill(2, 2, Ink, fsBorder), 0);
    QCOMPARE(canvas.Pixels(2, 2), -1);

    // Attaching a surface later shows none of it.
    QImage image = pictures().image(Blank);
    canvas.SetSurface(&image);
    QCOMPARE(pictures().rows(*canvas.Surface()), Blank);
}

// A canvas without a surface asks its source for one before it draws or
// reads a pixel, never to measure text or move the pen; what the source
// gives is drawn on at once.
void tst_Canvas::surfaceSourceIsAskedOnlyToDraw()
{
    TCanvas canvas;
    int asked = 0;
    canvas.SetSurfaceSource([&asked] { ++asked; });
    canvas.MoveTo(1, 1);
    canvas.TextExtent(QStringLiteral("AL"));
    canvas.Pen().SetColor(Ink);
    QCOMPARE(asked, 0);

    const std::function<void()> uses[] = {
        [&] { canvas.LineTo(5, 5); },
        [&] { canvas.Rectangle(0, 0, 8, 8); },
        [&] { canvas.FillRect(0, 0, 8, 8); },
        [&] { canvas.TextOut(0, 0, QStringLiteral("AL")); },
        [&] { canvas.FloodFill(2, 2, Ink, fsBorder); },
        [&] { canvas.Pixels(2, 2); },
    };
    for (const std::function<void()> &use : uses)
        use();
    QCOMPARE(asked, int(std::size(uses)));

    QImage image = pictures().image(Blank);
    asked = 0;
    canvas.SetSurfaceSource([&] {
        ++asked;
        canvas.SetSurface(&image);
    });
    canvas.Brush().SetColor(Ink);
    canvas.FillRect(1, 1, 3, 3);
    canvas.FillRect(3, 3, 4, 4);
    QCOMPARE(asked, 1);
    QCOMPARE(pictures().rows(image), (QStringList{"........", ".##.....", ".##.....", "...#....", "........",
                                                  "........", "........", "........"}));
}

// clang-format off
void tst_Canvas::polyline_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("closed triangle, 1 wide")
        << 1 << QList<QPoint>{{1, 1}, {6, 1}, {1, 6}, {1, 1}}
        << QStringList{"........", ".######.", ".#...#..", ".#..#...",
                       ".#.#....", ".##.....", ".#......", "........"};
    QTest::newRow("corner, 2 wide")
        << 2 << QList<QPoint>{{1, 1}, {1, 5}, {5, 5}}
        << QStringList{"........", ".##.....", ".##.....", ".##.....",
                       ".##.....", ".######.", ".######.", "........"};
}
// clang-format on

// MoveTo the first point, LineTo the rest: one unbroken line, last pixel
// included.
void tst_Canvas::polyline()
{
    QFETCH(int, width);
    QFETCH(QList<QPoint>, points);
    QFETCH(QStringList, expected);

    QImage image = pictures().image(Blank);
    TCanvas canvas;
    canvas.SetSurface(&image);
    canvas.Pen().SetColor(Ink);
    canvas.Pen().SetWidth(width);
    canvas.MoveTo(points.first().x(), points.first().y());
    for (const QPoint &p : points.mid(1))
        canvas.LineTo(p.x(), p.y());

    QCOMPARE(pictures().rows(*canvas.Surface()), expected);
    QCOMPARE(canvas.PenPos(), points.last());
}

// clang-format off
void tst_Canvas::rectangle_data()
{
    QTest::addColumn<QRect>("corners"); // X1, Y1, X2, Y2 as x1, y1, x2, y2
    QTest::addColumn<int>("width");
    QTest::addColumn<TBrushStyle>("brush");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("pen 1, clear brush")
        << QRect(QPoint(1, 1), QPoint(7, 6)) << 1 << bsClear
        << QStringList{"........", ".######.", ".#....#.", ".#....#.",
                       ".#....#.", ".######.", "........", "........"};
    QTest::newRow("pen 2, solid brush")
        << QRect(QPoint(1, 1), QPoint(7, 6)) << 2 << bsSolid
        << QStringList{"........", ".######.", ".######.", ".##xx##.",
                       ".######.", ".######.", "........", "........"};
    QTest::newRow("corners the other way round")
        << QRect(QPoint(7, 6), QPoint(1, 1)) << 1 << bsSolid
        << QStringList{"........", ".######.", ".#xxxx#.", ".#xxxx#.",
                       ".#xxxx#.", ".######.", "........", "........"};
    QTest::newRow("box thinner than the frame")
        << QRect(QPoint(1, 1), QPoint(4, 3)) << 2 << bsSolid
        << QStringList{"........", ".###....", ".###....", "........",
                       "........", "........", "........", "........"};
    // A frame this thick reaches past the far ends of int; none of it shows.
    const QStringList nothing(8, QStringLiteral("........"));
    QTest::newRow("at the top of the int range")
        << QRect(QPoint(INT_MAX - 1, INT_MAX - 1), QPoint(INT_MAX, INT_MAX)) << 3 << bsSolid << nothing;
    QTest::newRow("at the bottom of the int range")
        << QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MIN + 1, INT_MIN + 1)) << 3 << bsSolid << nothing;
}
// clang-format on

void tst_Canvas::rectangle()
{
    QFETCH(QRect, corners);
    QFETCH(int, width);
    QFETCH(TBrushStyle, brush);
    QFETCH(QStringList, expected);

    QImage image = pictures().image(Blank);
    TCanvas canvas;
    canvas.SetSurface(&image);
    canvas.Pen().SetColor(Ink);
    canvas.Pen().SetWidth(width);
    canvas.Brush().SetColor(clSilver);
    canvas.Brush().SetStyle(brush);
    canvas.Rectangle(corners.left(), corners.top(), corners.right(), corners.bottom());

    QCOMPARE(pictures().rows(*canvas.Surface()), expected);
}

void tst_Canvas::fillRect()
{
    QImage image = pictures().image(Blank);
    TCanvas canvas;
    canvas.SetSurface(&image);
    canvas.Brush().SetColor(clRed);
    canvas.FillRect(QRect(1, 1, 3, 2));
    canvas.FillRect(5, 5, 7, 8);
    canvas.Brush().SetStyle(bsClear);
    canvas.FillRect(0, 0, 8, 8);

    QCOMPARE(pictures().rows(*canvas.Surface()), (QStringList{"........", ".ooo....", ".ooo....", "........",
                                                              "........", ".....oo.", ".....oo.", ".....oo."}));
    // TColor keeps red in its low byte.
    QCOMPARE(canvas.Pixels(1, 1), clRed);
    QCOMPARE(canvas.Pixels(8, 1), -1);
    QCOMPARE(canvas.Pixels(1, -1), -1);
}

// clang-format off
void tst_Canvas::fillRectAnyQRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("all of int")
        << QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)) << QStringList(8, QStringLiteral("oooooooo"));
    QTest::newRow("from INT_MIN into the surface")
        << QRect(QPoint(INT_MIN, 2), QPoint(2, 3)) << QStringList{"........", "........", "ooo.....", "ooo.....",
                                                                 "........", "........", "........", "........"};
    QTest::newRow("at INT_MAX") << QRect(QPoint(INT_MAX, INT_MAX), QPoint(INT_MAX, INT_MAX)) << Blank;
    QTest::newRow("upside down") << QRect(QPoint(INT_MAX, INT_MAX), QPoint(INT_MIN, INT_MIN)) << Blank;
}
// clang-format on

// Rectangles wider than int's range fill as their corners say.
void tst_Canvas::fillRectAnyQRect()
{
    QFETCH(QRect, rect);
    QFETCH(QStringList, expected);

    Sheet sheet;
    sheet.canvas.Brush().SetColor(clRed);
    sheet.canvas.FillRect(rect);
    QCOMPARE(pictures().rows(*sheet.canvas.Surface()), expected);
}

void tst_Canvas::floodFill()
{
    QImage image = pictures().image(
        {"........", ".######.", ".#o...#.", ".#...#..", ".#####..", "........", "........", "........"});
    TCanvas canvas;
    canvas.SetSurface(&image);

    // A clear brush paints nothing.
    canvas.Brush().SetStyle(bsClear);
    QCOMPARE(canvas.FloodFill(3, 3, Ink, fsBorder), 0);

    // The brush's system colour is resolved when it is drawn.
    canvas.Brush().SetColor(clBtnFace);
    QCOMPARE(canvas.FloodFill(3, 3, Ink, fsBorder), 7);
    canvas.Brush().SetColor(clRed);
    QCOMPARE(canvas.FloodFill(0, 0, clWhite, fsSurface), 42);

    QCOMPARE(pictures().rows(*canvas.Surface()), (QStringList{"oooooooo", "o######o", "o#bbbb#o", "o#bbb#oo",
                                                              "o#####oo", "oooooooo", "oooooooo", "oooooooo"}));
}

void tst_Canvas::textOut_data()
{
    QTest::addColumn<TBrushStyle>("brush");
    QTest::newRow("solid brush") << bsSolid;
    QTest::newRow("clear brush") << bsClear;
}

// The glyphs are crisp and in the font colour; a solid brush fills exactly the
// text's extent behind them; nothing else changes.
void tst_Canvas::textOut()
{
    QFETCH(TBrushStyle, brush);

    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas;
    canvas.SetSurface(&image);
    canvas.Brush().SetColor(clSilver);
    canvas.Brush().SetStyle(brush);
    const QString text = QStringLiteral("MI");
    const QPoint at(5, 4);
    canvas.TextOut(at.x(), at.y(), text);

    const QRect box(at, canvas.TextExtent(text));
    QVERIFY(box.width() > 0 && box.height() > 0);
    QCOMPARE(canvas.PenPos(), QPoint(box.left() + box.width(), box.top()));

    const TColor ink = ColorToRGB(clWindowText);
    const TColor behind = brush == bsSolid ? clSilver : clWhite;
    int glyphPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const TColor color = canvas.Pixels(x, y);
            if (!box.contains(x, y)) {
                QVERIFY2(color == clWhite, qPrintable(QStringLiteral("%1,%2 outside the box").arg(x).arg(y)));
                continue;
            }
            QVERIFY2(color == ink || color == behind,
                     qPrintable(QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(color, 6, 16, QChar(u'0'))));
            glyphPixels += color == ink;
        }
    }
    QVERIFY(glyphPixels > 10);
}

void tst_Canvas::textOutFarOff_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("fontHeight");

    QTest::newRow("at INT_MAX") << QPoint(INT_MAX, INT_MAX) << -11;
    QTest::newRow("at INT_MIN") << QPoint(INT_MIN, INT_MIN) << -11;
    QTest::newRow("just short of INT_MAX") << QPoint(INT_MAX - 3, 2) << -11;
    QTest::newRow("largest font, at INT_MAX") << QPoint(INT_MAX, INT_MAX) << INT_MIN;
}

// Text whose box lies off the surface, however far, draws nothing; the pen
// goes to the box's top-right corner, held within int.
void tst_Canvas::textOutFarOff()
{
    QFETCH(QPoint, at);
    QFETCH(int, fontHeight);

    Sheet sheet;
    sheet.canvas.Font().SetHeight(fontHeight);
    const QString text = QStringLiteral("MI");
    sheet.canvas.TextOut(at.x(), at.y(), text);

    QCOMPARE(pictures().rows(*sheet.canvas.Surface()), Blank);
    const qint64 right = qint64(at.x()) + sheet.canvas.TextWidth(text);
    QCOMPARE(sheet.canvas.PenPos(), QPoint(int(std::min<qint64>(right, INT_MAX)), at.y()));
}

void tst_Canvas::textOutIsQPainterText_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("height");
    QTest::addColumn<TFontStyles>("style");

    QTest::newRow("inside") << QPoint(5, 4) << -11 << TFontStyles(0);
    QTest::newRow("bold, larger") << QPoint(3, 2) << -16 << TFontStyles(fsBold);
    QTest::newRow("italic, overhanging") << QPoint(2, 6) << -14 << TFontStyles(fsItalic);
    QTest::newRow("underlined, struck out") << QPoint(6, 5) << -12 << TFontStyles(fsUnderline | fsStrikeOut);
    QTest::newRow("partly off the left and top") << QPoint(-6, -4) << -13 << TFontStyles(0);
    QTest::newRow("partly off the right and bottom") << QPoint(48, 22) << -13 << TFontStyles(fsItalic);
}

// Text is drawn once per font and then copied: the pixels are those QPainter
// draws there, wherever the text is, after the font or its colour changes.
void tst_Canvas::textOutIsQPainterText()
{
    QFETCH(QPoint, at);
    QFETCH(int, height);
    QFETCH(TFontStyles, style);

    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QImage expected = image;
    TCanvas canvas;
    canvas.SetSurface(&image);
    canvas.Brush().SetStyle(bsClear);
    const QString text = QStringLiteral("MI");
    // Drawn first in another font and colour, so that a copy kept from
    // before the change would show.
    canvas.TextOut(at.x(), at.y(), text);
    canvas.Font().SetHeight(height);
    canvas.Font().SetStyle(style);
    canvas.Font().SetColor(clRed);
    image.fill(Qt::white);
    canvas.TextOut(at.x(), at.y(), text);

    QFont font = canvas.Font().ToQFont();
    font.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor(Qt::red));
    painter.drawText(at.x(), at.y() + QFontMetrics(font).ascent(), text);
    painter.end();
    QCOMPARE(image, expected);
}

// On a surface of ratio r the same logical drawing covers the device pixels
// of the logical ones: edges rounded to the nearest device pixel.
// clang-format off
void tst_Canvas::denseSurface_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QStringList>("expected");

    // A logical 4 x 3 surface: at ratio 2, 8 x 6; at ratio 1.5, 6 x 5
    // (logical edges 0, 1, 2, 3, 4 land on 0, 2, 3, 5, 6).
    QTest::newRow("band, ratio 2") << 2.0 << "band"
                                   << QStringList{"........", "........", "oooooooo", "oooooooo", "........",
                                                  "........"};
    QTest::newRow("band, ratio 1.5") << 1.5 << "band"
                                     << QStringList{"......", "......", "oooooo", "......", "......"};
    QTest::newRow("frame, ratio 2") << 2.0 << "frame"
                                    << QStringList{"########", "########", "##xxxx##", "##xxxx##", "########",
                                                   "########"};
    // A 1-pixel pen covers its logical pixels' device pixels and one more
    // (right and down), from end to end.
    QTest::newRow("line, ratio 2") << 2.0 << "line"
                                   << QStringList{"........", "........", "########", "########", "########",
                                                  "........"};
    QTest::newRow("line, ratio 1.5") << 1.5 << "line"
                                     << QStringList{"......", "......", "######", "######", "######"};
    // A fill from a logical seed spreads over the device pixels inside the frame.
    // The seed's middle device pixel is on the line: the fill starts from
    // the nearest open one of its logical pixel's.
    QTest::newRow("fill beside a line, ratio 2") << 2.0 << "fill beside"
                                                 << QStringList{"..###ooo", "..###ooo", "..###ooo", "..###ooo",
                                                                "..###ooo", "..###ooo"};
    QTest::newRow("fill in frame, ratio 2") << 2.0 << "fill"
                                            << QStringList{"########", "########", "##oooo##", "##oooo##",
                                                           "########", "########"};
}
// clang-format on

void tst_Canvas::denseSurface()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, drawing);
    QFETCH(QStringList, expected);

    const TextPicture pictures = ::pictures();
    QImage image(qRound(4 * ratio), qRound(3 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(pictures.color(u'.'));
    TCanvas canvas;
    canvas.SetSurface(&image);
    canvas.Pen().SetColor(Ink);
    canvas.Brush().SetColor(clSilver);
    if (drawing == QLatin1String("band")) {
        canvas.Brush().SetColor(clRed);
        canvas.FillRect(0, 1, 4, 2);
    } else if (drawing == QLatin1String("frame")) {
        canvas.Rectangle(0, 0, 4, 3);
    } else if (drawing == QLatin1String("line")) {
        canvas.MoveTo(0, 1);
        canvas.LineTo(3, 1);
    } else if (drawing == QLatin1String("fill beside")) {
        canvas.MoveTo(1, 0);
        canvas.LineTo(1, 2);
        canvas.Brush().SetColor(clRed);
        QCOMPARE(canvas.FloodFill(2, 1, Ink, fsBorder), 18);
    } else {
        canvas.Rectangle(0, 0, 4, 3);
        canvas.Brush().SetColor(clRed);
        QCOMPARE(canvas.FloodFill(1, 1, Ink, fsBorder), 8);
        QCOMPARE(canvas.Pixels(2, 1), clRed);
        QCOMPARE(canvas.Pixels(3, 2), Ink);
    }
    QCOMPARE(pictures.rows(image), expected);
}

// Text on a dense surface is the font at the ratio times its pixel size, at
// the device position of its box: crisp glyphs, not a scaled bitmap.
void tst_Canvas::denseTextIsQPainterTextAtScale()
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QImage expected = image;
    TCanvas canvas;
    canvas.SetSurface(&image);
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().SetHeight(-11);
    canvas.Font().SetColor(clRed);
    const QString text = QStringLiteral("MI");
    canvas.TextOut(5, 7, text);

    QFont font = canvas.Font().ToQFont();
    const int logicalWidth = QFontMetrics(font).horizontalAdvance(text);
    font.setPixelSize(22);
    font.setStyleStrategy(QFont::NoAntialias);
    expected.setDevicePixelRatio(1);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor(Qt::red));
    painter.drawText(10, 14 + QFontMetrics(font).ascent(), text);
    painter.end();
    image.setDevicePixelRatio(1);
    QCOMPARE(image, expected);
    // Widths and the pen stay logical.
    QCOMPARE(canvas.TextWidth(text), logicalWidth);
    QCOMPARE(canvas.PenPos(), QPoint(5 + logicalWidth, 7));
}

void tst_Canvas::denseTextKeepsToItsBox_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TFontStyles>("style");
    QTest::addColumn<bool>("whole"); // whether every glyph pixel fits

    // An "A" last fills its advance in the font, not in the font at the
    // ratio times its size, where it starts further right; it moves left
    // into the room before the first glyph.
    for (const qreal ratio : {1.25, 1.5, 2.0, 2.5, 3.0}) {
        for (const char *text : {"IA", "LA", "MA", "NV"})
            QTest::addRow("%s, ratio %g", text, ratio) << ratio << QString::fromLatin1(text) << TFontStyles(0) << true;
    }
    // Italic overhang on the right may not fit.
    QTest::newRow("italic, ratio 2") << 2.0 << QStringLiteral("MI") << TFontStyles(fsItalic) << false;
    QTest::newRow("italic, ratio 1.5") << 1.5 << QStringLiteral("WAV") << TFontStyles(fsItalic) << false;
}

// On a dense surface every glyph pixel lies in the device pixels of the
// text's box, the box the brush fills: a pixel past it could land on a line
// that a later fill stops at. Where the box has room, no glyph pixel is lost.
void tst_Canvas::denseTextKeepsToItsBox()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, text);
    QFETCH(TFontStyles, style);
    QFETCH(bool, whole);

    QImage image(qRound(60 * ratio), qRound(30 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(ColorToQRgb(clWhite));
    TCanvas canvas;
    canvas.SetSurface(&image);
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().SetHeight(-11);
    canvas.Font().SetStyle(style);
    canvas.Font().SetColor(Ink);
    const QPoint at(7, 5);
    canvas.TextOut(at.x(), at.y(), text);

    const auto device = [ratio](int v) { return int(std::floor(v * ratio + 0.5)); };
    const QRect box(QPoint(device(at.x()), device(at.y())),
                    QPoint(device(at.x() + canvas.TextWidth(text)) - 1, device(at.y() + canvas.TextHeight(text)) - 1));
    int inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != ColorToQRgb(Ink))
                continue;
            QVERIFY2(box.contains(x, y), qPrintable(QStringLiteral("ink at %1,%2, past the box %3,%4 to %5,%6")
                                                        .arg(x)
                                                        .arg(y)
                                                        .arg(box.left())
                                                        .arg(box.top())
                                                        .arg(box.right())
                                                        .arg(box.bottom())));
            ++inside;
        }
    }
    QVERIFY(inside > 0);

    if (whole) {
        QFont font = canvas.Font().ToQFont();
        font.setPixelSize(qRound(11 * ratio));
        font.setStyleStrategy(QFont::NoAntialias);
        QImage drawn(image.size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(QColor(ColorToQRgb(Ink)));
        painter.drawText(device(at.x()), device(at.y()) + QFontMetrics(font).ascent(), text);
        painter.end();
        int glyphPixels = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                glyphPixels += drawn.pixel(x, y) == ColorToQRgb(Ink);
        }
        QCOMPARE(inside, glyphPixels);
    }
}

QTEST_MAIN(tst_Canvas)
#include "tst_canvas.moc"
