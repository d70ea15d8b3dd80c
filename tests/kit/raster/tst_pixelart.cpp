// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelArt.h"

#include "TextPicture.h"

#include <QTest>

// Pictures are written one letter per pixel, each letter its own colour;
// '.' is transparent.
namespace {

QRgb colorOf(QChar c)
{
    return c == u'.' ? qRgba(0, 0, 0, 0) : qRgb(c.unicode(), 255 - c.unicode(), 128);
}

const TextPicture Pictures({{u'.', colorOf(u'.')}, {u'a', colorOf(u'a')}, {u'b', colorOf(u'b')}});

QImage art(const QStringList &rows)
{
    return Pictures.image(rows, QImage::Format_ARGB32);
}

} // namespace

class tst_PixelArt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void doubled_data();
    void doubled();
    void keepsLogicalSize();
};

void tst_PixelArt::doubled_data()
{
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one pixel") << QStringList{"a"} << QStringList{"aa", "aa"};
    QTest::newRow("straight edge stays hard")
        << QStringList{"aab", "aab"} << QStringList{"aaaabb", "aaaabb", "aaaabb", "aaaabb"};
    // A staircase's inner corners are filled in: a diagonal, not steps of two.
    QTest::newRow("staircase") << QStringList{"ab", "aa"} << QStringList{"aabb", "aaab", "aaaa", "aaaa"};
    QTest::newRow("single pixel in a field is rounded, not spread")
        << QStringList{"aaa", "aba", "aaa"} << QStringList{"aaaaaa", "aaaaaa", "aabbaa", "aabbaa", "aaaaaa", "aaaaaa"};
    // A one-pixel diagonal stays one line, its steps joined.
    QTest::newRow("thin diagonal") << QStringList{"bbbbb", "babbb", "bbabb", "bbbab", "bbbbb"}
                                   << QStringList{"bbbbbbbbbb", "bbbbbbbbbb", "bbaabbbbbb", "bbaaabbbbb", "bbbaaabbbb",
                                                  "bbbbaaabbb", "bbbbbaaabb", "bbbbbbaabb", "bbbbbbbbbb", "bbbbbbbbbb"};
    QTest::newRow("transparent stays exactly transparent")
        << QStringList{".a", "aa"} << QStringList{"..aa", ".aaa", "aaaa", "aaaa"};
}

void tst_PixelArt::doubled()
{
    QFETCH(QStringList, picture);
    QFETCH(QStringList, expected);

    const QImage result = PixelArt::Doubled(art(picture));
    QCOMPARE(Pictures.rows(result), expected);
}

// Twice the pixels at twice the ratio: drawn, it covers what the picture did.
void tst_PixelArt::keepsLogicalSize()
{
    QImage picture = art({"ab", "ba", "aa"});
    QCOMPARE(PixelArt::Doubled(picture).deviceIndependentSize(), QSizeF(2, 3));
    QCOMPARE(PixelArt::Doubled(picture).devicePixelRatio(), 2.0);
    picture.setDevicePixelRatio(2);
    QCOMPARE(PixelArt::Doubled(picture).devicePixelRatio(), 4.0);

    QImage opaque(3, 3, QImage::Format_RGB32);
    opaque.fill(Qt::red);
    QCOMPARE(PixelArt::Doubled(opaque).format(), QImage::Format_RGB32);
    QCOMPARE(PixelArt::Doubled(picture).format(), QImage::Format_ARGB32);
}

QTEST_GUILESS_MAIN(tst_PixelArt)
#include "tst_pixelart.moc"
