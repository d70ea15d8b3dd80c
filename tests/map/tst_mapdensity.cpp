// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The map's drawing on surfaces of every device pixel ratio Qt gives: the
// lines, drawn at device resolution, still close every state's area, and
// the fills and labels keep to the areas and boxes the canvas makes of them.
#include "MapGeometry.h"
#include "MapInvariant.h"
#include "MapPainter.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <map>
#include <memory>

namespace {

using Colors = MapInvariant::Colors;

// The map control's size and background (its button face, as the map's
// paint tests pin it).
const QSize MapSize(796, 508);
const QRgb Background = qRgb(0xF0, 0xF0, 0xF0);

const qreal Ratios[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

} // namespace

Q_DECLARE_METATYPE(Colors)

class tst_MapDensity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelBoxesKeepAreasClosed_data();
    void labelBoxesKeepAreasClosed();
    void fillsStayInTheirAreas_data();
    void fillsStayInTheirAreas();

private:
    // Worked out once per ratio: each is a few full-surface passes.
    const MapInvariant &invariant(qreal ratio);

    std::map<qreal, std::unique_ptr<MapInvariant>> m_invariants;
};

const MapInvariant &tst_MapDensity::invariant(qreal ratio)
{
    std::unique_ptr<MapInvariant> &found = m_invariants[ratio];
    if (!found) {
        const TCanvas measuring; // the map control's canvas font
        found = std::make_unique<MapInvariant>(MapSize, ratio, Background, measuring);
    }
    return *found;
}

void tst_MapDensity::labelBoxesKeepAreasClosed_data()
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : Ratios)
        QTest::addRow("ratio %g", ratio) << ratio;
}

// Every seed lies in a closed area of its own, at device resolution; and so
// it does with every label box carved out of the lines, since a box is
// filled in its state's colour, which no fill stops at. The tight places are
// "ID" against border 7's corner at 164,100 and the two "MI" boxes against
// the upper peninsula's shore.
void tst_MapDensity::labelBoxesKeepAreasClosed()
{
    QFETCH(qreal, ratio);

    const MapInvariant &map = invariant(ratio);
    QCOMPARE(map.SeedProblems(), QString());
    QCOMPARE(map.CarvedSeedProblems(), QString());
}

void tst_MapDensity::fillsStayInTheirAreas_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<Colors>("colors");

    const Colors distinct = MapInvariant::DistinctColors();
    // A state in the line colour is solid to later fills; a white one hides
    // its labels.
    const struct
    {
        const char *name;
        Colors colors;
    } palettes[] = {
        {"distinct", distinct},
        {"Texas in line colour", MapInvariant::With(distinct, TUSState::Texas, TMapPainter::LineColor)},
        {"Idaho white", MapInvariant::With(distinct, TUSState::Idaho, clWhite)},
    };
    for (const qreal ratio : Ratios) {
        for (const bool labels : {true, false}) {
            for (const auto &palette : palettes) {
                QTest::addRow("ratio %g, labels %s, %s", ratio, labels ? "on" : "off", palette.name)
                    << ratio << labels << palette.colors;
            }
        }
    }
}

// Every device pixel shows its line, its state's colour or the background,
// or in a label's box white or the label's state colour; every label shows.
void tst_MapDensity::fillsStayInTheirAreas()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, labels);
    QFETCH(Colors, colors);

    const QImage surface = MapAreas::PaintMap(MapSize, ratio, Background, colors, labels);
    const QString problems = invariant(ratio).Leaks(surface, colors, labels);
    if (!problems.isEmpty()) {
        const QString path = QDir::temp().filePath(QStringLiteral("pelmora-actual-mapdensity-%1.png").arg(ratio));
        surface.save(path);
        QFAIL(qPrintable(problems + QStringLiteral(" (image saved at %1)").arg(path)));
    }
}

QTEST_MAIN(tst_MapDensity)
#include "tst_mapdensity.moc"
