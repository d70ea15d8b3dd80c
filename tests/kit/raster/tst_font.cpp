// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Font.h"

#include <QTest>

#include <climits>

class tst_Font : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pixelSize_data();
    void pixelSize();
};

void tst_Font::pixelSize_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pixelSize");

    QTest::newRow("character height") << -11 << 11;
    QTest::newRow("cell height, four fifths of it") << 20 << 16;
    QTest::newRow("cell height too small for a pixel") << 1 << 1;
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("largest character height") << -TFont::MaxPixelSize << TFont::MaxPixelSize;
    QTest::newRow("just beyond it") << -TFont::MaxPixelSize - 1 << TFont::MaxPixelSize;
    // Negating INT_MIN, or four times INT_MAX, does not fit in int.
    QTest::newRow("INT_MIN") << INT_MIN << TFont::MaxPixelSize;
    QTest::newRow("INT_MAX") << INT_MAX << TFont::MaxPixelSize;
}

// Any height gives a size the font engines measure soundly.
void tst_Font::pixelSize()
{
    QFETCH(int, height);
    QFETCH(int, pixelSize);

    TFont font;
    font.SetHeight(height);
    QCOMPARE(font.ToQFont().pixelSize(), pixelSize);
}

QTEST_MAIN(tst_Font)
#include "tst_font.moc"
