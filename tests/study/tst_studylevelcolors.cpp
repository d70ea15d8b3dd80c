// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColorVision.h"

#include "MapPainter.h"
#include "StudyLevelColors.h"
#include "StudyLevelTexts.h"

#include <QTest>

// The colours of the map of progress: every level's step readable under
// its black label and set off from the map's lines, and each step told
// apart from every other with normal colour vision and without red or
// green cones. The figures are printed.
namespace {

using namespace ColorVision;

struct TVision
{
    const char *name;
    const Matrix &matrix;
    // The least CIEDE2000 difference between any two steps. About 1 is
    // just noticeable with two colours side by side; a state is matched
    // against the legend across the page, small and among its neighbours,
    // so the steps keep ten times that apart. Tritanopia, far rarer than
    // either of the others, is held to five.
    double least;
};

const TVision Visions[] = {
    {"normal", Normal, 10},
    {"deuteranopia", Deuteranopia, 10},
    {"protanopia", Protanopia, 10},
    {"tritanopia", Tritanopia, 5},
};

QString Hex(TColor color)
{
    return QStringLiteral("#%1").arg(ColorToQRgb(color) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

} // namespace

class tst_StudyLevelColors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The difference as computed here gives Sharma, Wu and Dalal's figures
    // for their test pairs, the hue's wrap at 0 and 360 degrees included.
    void deltaE2000_data()
    {
        QTest::addColumn<QList<double>>("one");
        QTest::addColumn<QList<double>>("two");
        QTest::addColumn<double>("difference");
        QTest::newRow("1") << QList{50.0, 2.6772, -79.7751} << QList{50.0, 0.0, -82.7485} << 2.0425;
        QTest::newRow("2") << QList{50.0, 3.1571, -77.2803} << QList{50.0, 0.0, -82.7485} << 2.8615;
        QTest::newRow("7 grey") << QList{50.0, 0.0, 0.0} << QList{50.0, -1.0, 2.0} << 2.3669;
        QTest::newRow("13 hue wraps") << QList{50.0, 2.49, -0.001} << QList{50.0, -2.49, 0.0009} << 7.1792;
        QTest::newRow("17") << QList{50.0, 2.5, 0.0} << QList{73.0, 25.0, -18.0} << 27.1492;
        QTest::newRow("19") << QList{50.0, 2.5, 0.0} << QList{56.0, -27.0, -3.0} << 31.9030;
        QTest::newRow("25") << QList{60.2574, -34.0099, 36.2677} << QList{60.4626, -34.1751, 39.4387} << 1.2644;
    }
    void deltaE2000()
    {
        QFETCH(QList<double>, one);
        QFETCH(QList<double>, two);
        QFETCH(double, difference);
        const double found = DeltaE2000({one[0], one[1], one[2]}, {two[0], two[1], two[2]});
        QVERIFY2(std::abs(found - difference) < 0.00005, qPrintable(QString::number(found, 'f', 6)));
        QVERIFY(std::abs(DeltaE2000({two[0], two[1], two[2]}, {one[0], one[1], one[2]}) - found) < 1e-9);
    }

    void contrast_data()
    {
        QTest::addColumn<TColor>("color");
        for (int box = 0; box <= TStudyRecord::TopLevel; ++box)
            QTest::newRow(qPrintable(TStudyLevelTexts::Level(box))) << StudyLevelColors[std::size_t(box)];
    }
    void contrast()
    {
        QFETCH(TColor, color);
        const double label = Contrast(color, StudyLevelLabelColor);
        const double line = Contrast(color, TMapPainter::LineColor);
        const double black = Contrast(color, clBlack);
        qInfo("%s: luminance %.3f, %.2f:1 to the labels, %.2f:1 to the lines (%s), %.2f:1 to black",
              qPrintable(Hex(color)), Luminance(LinearOf(color)), label, line, qPrintable(Hex(TMapPainter::LineColor)),
              black);
        QVERIFY2(label >= 4.5, "labels need the contrast of text");
        QVERIFY2(line >= 3, "lines need the contrast of a graphic");
        QVERIFY2(black >= 3, "black lines need the contrast of a graphic");
    }

    void apart_data()
    {
        QTest::addColumn<int>("vision");
        for (int i = 0; i < int(std::size(Visions)); ++i)
            QTest::newRow(Visions[i].name) << i;
    }
    void apart()
    {
        QFETCH(int, vision);
        const TVision &seeing = Visions[vision];
        const auto lab = [&](std::size_t box) { return LabOf(Seen(seeing.matrix, StudyLevelColors[box])); };
        QStringList neighbours;
        double least = 1000;
        for (std::size_t i = 0; i < StudyLevelColors.size(); ++i) {
            for (std::size_t j = i + 1; j < StudyLevelColors.size(); ++j) {
                const double difference = DeltaE2000(lab(i), lab(j));
                least = std::min(least, difference);
                if (j == i + 1)
                    neighbours.append(QString::number(difference, 'f', 1));
            }
        }
        qInfo("%s: CIEDE2000 between neighbouring steps %s; least between any two %.1f", seeing.name,
              qPrintable(neighbours.join(u", ")), least);
        QVERIFY2(least >= seeing.least, qPrintable(QString::number(least)));
    }

    // The chart's right and wrong: each seen as a graphic against the
    // window (white, or the light grey of the desktop's default palette),
    // and the two told apart by every kind of vision as the levels are.
    void chartColors_data() { apart_data(); }
    void chartColors()
    {
        QFETCH(int, vision);
        const TVision &seeing = Visions[vision];
        const double difference = DeltaE2000(LabOf(Seen(seeing.matrix, StudyRightColor)),
                                             LabOf(Seen(seeing.matrix, StudyWrongColor)));
        qInfo("%s: CIEDE2000 between right (%s) and wrong (%s) %.1f", seeing.name, qPrintable(Hex(StudyRightColor)),
              qPrintable(Hex(StudyWrongColor)), difference);
        QVERIFY2(difference >= seeing.least, qPrintable(QString::number(difference)));
        for (const TColor window : {clWhite, RGB(0xEF, 0xEF, 0xEF)}) {
            for (const TColor color : {StudyRightColor, StudyWrongColor}) {
                const double contrast = Contrast(color, window);
                QVERIFY2(contrast >= 3,
                         qPrintable(Hex(color) + u" on " + Hex(window) + u": " + QString::number(contrast)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_StudyLevelColors)

#include "tst_studylevelcolors.moc"
