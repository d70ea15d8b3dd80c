// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MapGeometry.h"

#include <QPoint>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A second copy of the geometry as markdown tables, typed up apart from
// MapGeometry.cpp; matchesReference() holds the two against each other.

const char OutlineTable[] = R"(
| Points | x,y |
|---|---|
| 1–12 | 83,11 162,34 192,44 304,61 352,64 416,65 432,72 464,75 483,80 472,87 453,108 470,102 |
| 13–24 | 469,108 472,106 477,108 496,96 503,87 509,87 501,93 501,99 505,98 514,101 531,99 544,96 |
| 25–36 | 544,100 560,109 549,112 544,109 539,112 529,115 515,131 511,145 518,135 523,125 519,138 517,168 |
| 37–48 | 519,184 525,195 535,190 535,187 540,176 538,164 532,152 534,144 538,132 542,126 544,128 547,121 |
| 49–60 | 550,115 568,120 570,125 568,125 570,131 573,140 568,144 565,152 569,153 570,150 577,143 573,161 |
| 61–72 | 573,165 570,164 578,188 592,190 608,185 611,179 627,167 638,154 634,146 644,142 653,144 660,139 |
| 73–84 | 659,136 672,112 684,99 720,89 720,85 727,77 726,73 730,71 729,51 734,32 738,35 742,33 |
| 85–96 | 743,30 755,34 762,59 768,60 778,70 758,87 755,98 752,101 746,99 743,108 745,108 742,124 |
| 97–108 | 745,129 755,144 758,140 761,144 755,147 752,146 746,151 737,160 736,159 715,174 736,164 714,184 |
| 109–120 | 714,200 707,226 710,281 704,302 690,305 683,320 674,324 665,342 643,367 638,391 672,464 671,485 |
| 121–132 | 669,497 656,496 644,483 633,466 624,448 623,430 600,410 579,418 560,407 536,411 534,402 532,409 |
| 133–144 | 515,420 520,434 495,437 444,425 386,470 386,499 355,485 349,467 336,451 320,424 301,421 290,437 |
| 145–156 | 268,423 264,408 239,380 211,379 210,386 168,381 112,350 113,347 76,341 71,320 62,315 48,298 |
| 157–168 | 31,291 32,274 22,248 25,243 18,230 9,196 11,180 8,164 19,146 19,140 20,134 19,128 |
| 169–177 | 21,115 26,108 49,59 57,64 49,52 55,15 82,31 84,16 83,11 |)";

// Row n describes MapBorders[n - 1], so the rows must keep that array's order. Only the third
// column is compared; the names tell a reader which states a line parts. Points are listed in
// drawing direction, and reversing a row makes the comparison fail even though the line would look
// the same.
const char BordersTable[] = R"(
| Border | Between | x,y |
|---|---|---|
| 1 | Washington–Idaho, Washington–Oregon | 147,32 136,88 110,81 108,82 104,80 80,80 72,76 55,63 |
| 2 | Oregon–Idaho, Oregon–Nevada, Oregon–California | 136,88 131,109 125,118 129,121 124,130 115,162 19,134 |
| 3 | California–Nevada, California–Arizona | 75,152 62,210 122,302 126,316 122,323 115,339 116,346 113,350 |
| 4 | Nevada–Idaho, Nevada–Utah, Nevada–Arizona | 116,163 156,172 135,282 126,281 122,300 |
| 5 | Arizona–Utah, Arizona–New Mexico | 138,266 211,277 199,385 |
| 6 | Utah–Idaho, Utah–Wyoming, Utah–Colorado | 156,172 197,179 195,197 221,202 211,277 |
| 7 | Idaho–Montana, Idaho–Wyoming | 161,34 156,55 160,60 169,85 164,100 173,105 176,120 184,128 197,128 200,125 205,133 197,180 |
| 8 | Montana–North Dakota, Montana–South Dakota, Montana–Wyoming | 305,62 299,135 206,122 205,131 |
| 9 | Wyoming–South Dakota, Wyoming–Nebraska, Wyoming–Colorado | 299,135 291,210 221,202 |
| 10 | Colorado–Nebraska, Colorado–Kansas, Colorado–Oklahoma, Colorado–New Mexico | 291,210 320,212 315,288 211,277 |
| 11 | New Mexico–Oklahoma, New Mexico–Texas | 302,288 301,294 302,295 294,380 239,375 238,379 |
| 12 | Texas–Oklahoma, Texas–Arkansas, Texas–Louisiana | 301,294 346,298 345,336 371,343 401,352 421,346 437,353 438,384 448,401 442,426 |
| 13 | North Dakota–Minnesota, North Dakota–South Dakota | 391,64 398,121 301,115 |
| 14 | South Dakota–Minnesota, South Dakota–Iowa, South Dakota–Nebraska | 398,121 398,125 395,130 400,135 400,188 390,181 379,180 371,176 295,173 |
| 15 | Nebraska–Iowa, Nebraska–Missouri, Nebraska–Kansas | 400,188 415,234 319,230 |
| 16 | Kansas–Missouri, Kansas–Oklahoma | 415,234 420,237 426,250 428,291 315,288 |
| 17 | Oklahoma–Missouri, Oklahoma–Arkansas | 428,289 432,324 430,351 |
| 18 | Minnesota–Iowa, Minnesota–Wisconsin | 400,167 468,164 467,157 448,144 448,128 452,118 452,108 |
| 19 | Wisconsin–Iowa, Wisconsin–Illinois | 468,164 470,167 472,177 480,183 518,179 |
| 20 | Iowa–Illinois, Iowa–Missouri | 480,183 485,192 483,200 474,203 473,218 470,224 464,220 410,222 |
| 21 | Missouri–Illinois, Missouri–Kentucky, Missouri–Tennessee, Missouri–Arkansas | 470,224 471,236 480,243 490,252 489,263 500,275 509,290 503,296 501,304 496,304 493,297 428,299 |
| 22 | Arkansas–Tennessee, Arkansas–Mississippi, Arkansas–Louisiana | 501,304 496,320 483,352 484,359 483,363 437,364 |
| 23 | Louisiana–Mississippi | 483,363 486,375 480,390 479,401 507,400 508,401 506,403 515,420 |
| 24 | Illinois–Indiana, Illinois–Kentucky | 524,196 528,250 522,268 516,283 510,282 506,285 |
| 25 | Michigan (upper peninsula)–Wisconsin | 479,108 480,112 496,114 508,116 515,131 |
| 26 | Michigan (lower peninsula)–Indiana, Michigan–Ohio | 535,192 579,187 |
| 27 | Indiana–Ohio, Indiana–Kentucky | 561,190 566,244 553,261 546,260 544,263 536,266 530,265 522,269 |
| 28 | Kentucky–Ohio, Kentucky–West Virginia, Kentucky–Virginia, Kentucky–Tennessee | 567,240 583,244 595,241 610,263 599,279 591,283 526,291 504,294 |
| 29 | Tennessee–Virginia, Tennessee–North Carolina, Tennessee–Georgia, Tennessee–Alabama, Tennessee–Mississippi | 591,283 618,281 616,288 585,315 495,323 |
| 30 | Alabama–Mississippi | 528,321 529,410 |
| 31 | Alabama–Georgia, Alabama–Florida | 566,318 580,368 579,378 582,393 540,397 546,409 |
| 32 | Florida–Georgia | 582,393 585,397 627,395 630,398 630,391 638,393 |
| 33 | Georgia–North Carolina, Georgia–South Carolina | 583,315 605,314 601,320 635,350 645,365 |
| 34 | North Carolina–South Carolina | 605,313 608,312 610,310 633,307 640,310 656,309 675,323 |
| 35 | North Carolina–Virginia | 618,281 709,264 |
| 36 | Ohio–Pennsylvania, Ohio–West Virginia | 618,174 624,205 622,221 604,245 598,245 |
| 37 | New York–Pennsylvania, New York–New Jersey | 627,170 630,173 688,160 695,168 712,176 713,183 |
| 38 | New York–Vermont, New York–Massachusetts, New York–Connecticut | 698,96 707,122 715,172 |
| 39 | Vermont–New Hampshire, Vermont–Massachusetts | 721,89 723,99 720,102 719,136 710,137 |
| 40 | New Hampshire–Maine, New Hampshire–Massachusetts | 725,80 742,121 736,130 719,135 |
| 41 | Massachusetts–Connecticut, Massachusetts–Rhode Island | 713,151 739,144 746,151 |
| 42 | Connecticut–Rhode Island | 734,145 738,160 |
| 43 | New Jersey–Pennsylvania, New Jersey–Delaware | 695,168 702,196 696,202 710,214 |
| 44 | Pennsylvania–West Virginia, Pennsylvania–Maryland | 627,215 696,202 |
| 45 | Pennsylvania–West Virginia | 627,215 625,207 |
| 46 | Maryland–West Virginia, Maryland–Virginia | 641,212 644,224 666,213 676,232 709,236 |
| 47 | Delaware–Maryland | 692,203 699,226 707,224 |
| 48 | Virginia–West Virginia | 667,216 639,257 615,270 609,263 |)";

// Rows follow StatePaintOrder, so moving a state there means moving its row here. The point cells
// may hold words between the points, as Michigan's do, because pointsIn() picks out only the
// number pairs. Their order still counts: Michigan's seeds name the lower peninsula first, its
// labels the upper one.
const char DrawingTable[] = R"(
| # | Colour property | Seed point | Label point | Label text |
|---|---|---|---|---|
| 1 | `AlabamaColor` | 546,354 | 546,354 | "AL" |
| 2 | `ConnecticutColor` | 718,153 | 738,161 | "<-- CT" |
| 3 | `RhodeIslandColor` | 737,148 | 751,148 | "<-- RI" |
| 4 | `AlaskaColor` | 76,410 | 76,410 | "AK" |
| 5 | `ArkansasColor` | 457,325 | 457,325 | "AR" |
| 6 | `ArizonaColor` | 165,317 | 169,313 | "AZ" |
| 7 | `CaliforniaColor` | 36,231 | 40,219 | "CA" |
| 8 | `ColoradoColor` | 264,240 | 256,240 | "CO" |
| 9 | `DelawareColor` | 696,212 | 712,212 | "<-- DE" |
| 10 | `FloridaColor` | 644,462 | 636,442 | "FL" |
| 11 | `GeorgiaColor` | 592,357 | 594,355 | "GA" |
| 12 | `HawaiiColor` | 76,471 | 76,471 | "HI" |
| 13 | `IowaColor` | 434,190 | 434,190 | "IA" |
| 14 | `IdahoColor` | 149,120 | 149,100 | "ID" |
| 15 | `IllinoisColor` | 501,218 | 501,218 | "IL" |
| 16 | `IndianaColor` | 539,217 | 539,217 | "IN" |
| 17 | `KansasColor` | 364,256 | 372,256 | "KS" |
| 18 | `KentuckyColor` | 564,268 | 564,264 | "KY" |
| 19 | `LouisianaColor` | 458,393 | 458,393 | "LA" |
| 20 | `MassachusettsColor` | 715,140 | 754,125 | "<-- MA" |
| 21 | `MarylandColor` | 680,215 | 673,209 | "MD" |
| 22 | `MaineColor` | 747,53 | 739,57 | "ME" |
| 23 | `MichiganColor` | 543,139 (lower peninsula), then 511,103 (upper peninsula) | 511,103, then 547,143 | "MI" at both |
| 24 | `MinnesotaColor` | 419,118 | 419,118 | "MN" |
| 25 | `MissouriColor` | 445,257 | 445,257 | "MO" |
| 26 | `MississippiColor` | 507,357 | 499,357 | "MS" |
| 27 | `MontanaColor` | 250,88 | 242,88 | "MT" |
| 28 | `NorthCarolinaColor` | 653,290 | 653,290 | "NC" |
| 29 | `NorthDakotaColor` | 344,89 | 340,89 | "ND" |
| 30 | `NebraskaColor` | 356,201 | 352,201 | "NE" |
| 31 | `NewHampshireColor` | 724,111 | 748,113 | "<-- NH" |
| 32 | `NewJerseyColor` | 701,184 | 717,184 | "<-- NJ" |
| 33 | `NewMexicoColor` | 247,329 | 239,329 | "NM" |
| 34 | `NevadaColor` | 111,195 | 111,195 | "NV" |
| 35 | `NewYorkColor` | 680,137 | 682,139 | "NY" |
| 36 | `OhioColor` | 584,207 | 584,207 | "OH" |
| 37 | `OklahomaColor` | 383,313 | 375,309 | "OK" |
| 38 | `OregonColor` | 75,109 | 75,109 | "OR" |
| 39 | `PennsylvaniaColor` | 651,185 | 651,183 | "PA" |
| 40 | `SouthCarolinaColor` | 641,326 | 641,326 | "SC" |
| 41 | `SouthDakotaColor` | 344,144 | 344,144 | "SD" |
| 42 | `TennesseeColor` | 547,299 | 547,299 | "TN" |
| 43 | `TexasColor` | 361,384 | 361,384 | "TX" |
| 44 | `UtahColor` | 177,229 | 183,221 | "UT" |
| 45 | `VirginiaColor` | 677,246 | 671,240 | "VA" |
| 46 | `VermontColor` | 707,111 | 699,74 | "VT" |
| 47 | `WashingtonColor` | 92,47 | 92,47 | "WA" |
| 48 | `WisconsinColor` | 484,144 | 484,144 | "WI" |
| 49 | `WestVirginiaColor` | 627,232 | 623,232 | "WV" |
| 50 | `WyomingColor` | 244,156 | 238,152 | "WY" |)";

// The body rows of a markdown table as lists of trimmed cells.
QList<QStringList> parseTable(const char *markdown)
{
    QList<QStringList> rows;
    const QStringList lines = QString::fromUtf8(markdown).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) { // past the header and its rule
        QStringList cells = lines[i].split(u'|');
        // The bars at both ends of a row give an empty piece on each side: "| a | b |" splits into
        // four pieces, of which the middle two are kept. A row without its closing bar would lose
        // its last cell.
        cells = cells.mid(1, cells.size() - 2);
        // The padding around the bars has to go, since matchesReference() compares the property
        // cell as exact text.
        for (QString &cell : cells)
            cell = cell.trimmed();
        rows << cells;
    }
    return rows;
}

// Every "x,y" in a cell, in order.
QList<QPoint> pointsIn(const QString &cell)
{
    // Needs digits on both sides of a comma with no space between, so the comma in "543,139 (lower
    // peninsula), then 511,103" after the bracket is passed over and two points result. A minus
    // sign would not be read, so the tables can hold only coordinates from zero up.
    static const QRegularExpression pair(uR"((\d+),(\d+))"_s);
    QList<QPoint> points;
    for (const QRegularExpressionMatch &m : pair.globalMatch(cell))
        points << QPoint(m.captured(1).toInt(), m.captured(2).toInt());
    return points;
}

// Takes a span so that the outline, a border and a state's seeds or labels all go through the same
// conversion. As QPoint lists they can be compared whole, and QtTest can print the values that
// differ.
QList<QPoint> toQPoints(std::span<const TMapPoint> points)
{
    QList<QPoint> result;
    for (TMapPoint p : points)
        result << QPoint(p.x, p.y);
    return result;
}

// The single-point form of toQPoints(), used for the same reason: QtTest knows how to print a
// QPoint when a comparison fails.
QPoint toQPoint(TMapPoint p)
{
    return {p.x, p.y};
}

// Even-odd test against the outline's centre line.
bool insideOutline(TMapPoint p)
{
    // Counts how often a ray from p to the right crosses the outline. Each crossing flips the
    // answer, so an odd number means inside.
    bool inside = false;
    // Takes the segments between neighbouring points only and adds no closing one. It relies on
    // the last point repeating the first, which outlineIsClosed() checks; with a gap the ray could
    // slip out uncounted.
    for (std::size_t i = 0; i + 1 < MapOutline.size(); ++i) {
        const TMapPoint a = MapOutline[i];
        const TMapPoint b = MapOutline[i + 1];
        // True when the segment's ends lie on different sides of p's row, an end exactly on the
        // row counting as above it on screen. A corner the outline passes through on that row is
        // thus counted once, not twice. Level segments never get here, so the division below
        // cannot be by zero.
        if ((a.y > p.y) != (b.y > p.y)) {
            // Vermont's label at 699,74 shows the count. The segment 727,77 to 726,73 crosses its
            // row at 726.25 and 778,70 to 758,87 crosses it at about 773.3. Both are right of 699,
            // so the answer flips twice and the label is outside. The conversion to double comes
            // before the division, which would otherwise cut off the fraction.
            const double crossX = a.x + double(p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < crossX)
                inside = !inside;
        }
    }
    return inside;
}

// Tells whether p is strictly within the frame, not on its edge. The right and bottom edges are
// taken to be at x2 - 1 and y2 - 1. Alaska's frame from 10,390 to 150,440 therefore accepts 11 to
// 148 across and 391 to 438 down.
bool insideInset(const TInsetRect &r, TMapPoint p)
{
    return r.x1 < p.x && p.x < r.x2 - 1 && r.y1 < p.y && p.y < r.y2 - 1;
}

} // namespace

// Checks the map's constant tables without drawing anything. The tests share no state and change
// nothing, so each can be run alone or in any order.
class tst_MapGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesReference();
    void outlineIsClosed();
    void linesStayInDrawingArea();
    void insets();
    // QtTest finds this by its _data suffix and runs border() once for each row it adds, so the
    // two names must change together.
    void border_data();
    void border();
    void segmentCounts();
    void paintOrder();
    void michiganHasTwoOfEach();
    void labelsOnSeeds();
    void seedsInsideTheMap();
    void labelsOutsideTheOutline();
};

// Compares points and their order exactly, so a deliberate change to the geometry has to be made
// in the tables above as well.
void tst_MapGeometry::matchesReference()
{
    QList<QPoint> outline;
    // The rows of twelve points are joined into one list; the first cell, with the point numbers,
    // is not read.
    for (const QStringList &row : parseTable(OutlineTable))
        outline << pointsIn(row[1]);
    QCOMPARE(toQPoints(MapOutline), outline);

    const QList<QStringList> borders = parseTable(BordersTable);
    // Must come before the loop. A failed comparison leaves the function, so the loop never asks
    // for a table row that is not there.
    QCOMPARE(borders.size(), qsizetype(MapBorders.size()));
    for (std::size_t i = 0; i < MapBorders.size(); ++i)
        QCOMPARE(toQPoints(MapBorders[i]), pointsIn(borders[i][2]));

    const QList<QStringList> drawings = parseTable(DrawingTable);
    QCOMPARE(drawings.size(), qsizetype(StatePaintOrder.size()));
    for (std::size_t i = 0; i < StatePaintOrder.size(); ++i) {
        const TStateDrawing &d = StatePaintOrder[i];
        const QStringList &row = drawings[qsizetype(i)];
        // Rebuilds the property cell from the state's key, backquotes included: the key "Alabama"
        // must give `AlabamaColor`. As this goes row by row, it also pins the paint order.
        QCOMPARE(u'`' + StateInfo(d.state).key.toString() + u"Color`", row[1]);
        QCOMPARE(toQPoints(d.seeds), pointsIn(row[2]));
        QCOMPARE(toQPoints(d.labels), pointsIn(row[3]));
    }
}

void tst_MapGeometry::outlineIsClosed()
{
    // The repeated starting point is included, so the outline has 176 different corners.
    QCOMPARE(int(MapOutline.size()), 177);
    QCOMPARE(toQPoint(MapOutline.front()), QPoint(83, 11));
    QCOMPARE(toQPoint(MapOutline.back()), toQPoint(MapOutline.front()));
    // Only the closing point comes back to the start, and no segment is empty.
    QCOMPARE(std::count(MapOutline.begin(), MapOutline.end(), MapOutline.front()), 2);
    // Starts at the second point, as each is compared with the one before it. The message gives i
    // + 1, which is the point's number in the outline table: a failure at i = 1 prints 2.
    for (std::size_t i = 1; i < MapOutline.size(); ++i)
        QVERIFY2(!(MapOutline[i] == MapOutline[i - 1]), qPrintable(QString::number(i + 1)));
}

void tst_MapGeometry::linesStayInDrawingArea()
{
    // Collects the corners of all that is drawn. Straight lines never reach beyond their ends, so
    // the extremes of these points are the extremes of the drawing.
    QList<QPoint> points;
    for (TMapPoint p : MapOutline)
        points << toQPoint(p);
    for (std::span<const TMapPoint> border : MapBorders) {
        for (TMapPoint p : border)
            points << toQPoint(p);
    }
    for (const TInsetRect &r : MapInsets)
        points << QPoint(r.x1, r.y1) << QPoint(r.x2, r.y2);

    // Across and down need separate searches, because the extremes belong to different points. The
    // results point into the list, so it must not change until they have been read.
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                  [](QPoint a, QPoint b) { return a.x() < b.x(); });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                  [](QPoint a, QPoint b) { return a.y() < b.y(); });
    // The outline sets three of the limits: 8 at 8,164, 778 at 778,70 and 11 at 83,11. The lowest,
    // 500, is the y2 of Hawaii's frame, just past the outline's own 499 at 386,499.
    QCOMPARE(minX->x(), 8);
    QCOMPARE(maxX->x(), 778);
    QCOMPARE(minY->y(), 11);
    QCOMPARE(maxY->y(), 500);
}

// Alaska and Hawaii are plain 140 x 50 frames, Alaska's above Hawaii's.
void tst_MapGeometry::insets()
{
    // Alaska's frame must stay first and Hawaii's second, as seedsInsideTheMap() picks them by
    // these indexes too.
    const TInsetRect &alaska = MapInsets[0];
    const TInsetRect &hawaii = MapInsets[1];
    for (const TInsetRect &r : MapInsets) {
        QCOMPARE(r.x2 - r.x1, 140);
        QCOMPARE(r.y2 - r.y1, 50);
    }
    QCOMPARE(QPoint(alaska.x1, alaska.y1), QPoint(10, 390));
    QCOMPARE(QPoint(hawaii.x1, hawaii.y1), QPoint(10, 450));
    // With the sizes checked above, Alaska's frame ends at 390 + 50 = 440 and leaves a gap of 10
    // before Hawaii's starts at 450.
    QVERIFY(alaska.y2 < hawaii.y1);
}

void tst_MapGeometry::border_data()
{
    // Counts from zero while the row names count from one: "border 1" is MapBorders[0].
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("last");

    // The count is of points, not segments: 8 points here make 7 segments. With both ends named in
    // order, a border that was reversed or cut short fails under its own name.
    QTest::newRow("border 1") << 0 << 8 << QPoint(147, 32) << QPoint(55, 63);
    QTest::newRow("border 2") << 1 << 7 << QPoint(136, 88) << QPoint(19, 134);
    QTest::newRow("border 3") << 2 << 8 << QPoint(75, 152) << QPoint(113, 350);
    QTest::newRow("border 4") << 3 << 5 << QPoint(116, 163) << QPoint(122, 300);
    QTest::newRow("border 5") << 4 << 3 << QPoint(138, 266) << QPoint(199, 385);
    QTest::newRow("border 6") << 5 << 5 << QPoint(156, 172) << QPoint(211, 277);
    QTest::newRow("border 7") << 6 << 12 << QPoint(161, 34) << QPoint(197, 180);
    QTest::newRow("border 8") << 7 << 4 << QPoint(305, 62) << QPoint(205, 131);
    QTest::newRow("border 9") << 8 << 3 << QPoint(299, 135) << QPoint(221, 202);
    QTest::newRow("border 10") << 9 << 4 << QPoint(291, 210) << QPoint(211, 277);
    QTest::newRow("border 11") << 10 << 6 << QPoint(302, 288) << QPoint(238, 379);
    QTest::newRow("border 12") << 11 << 10 << QPoint(301, 294) << QPoint(442, 426);
    QTest::newRow("border 13") << 12 << 3 << QPoint(391, 64) << QPoint(301, 115);
    // Borders meet in shared points: this one starts at 398,121, the middle point of border 13.
    // Moving such a point in only one of them would pull the lines apart.
    QTest::newRow("border 14") << 13 << 9 << QPoint(398, 121) << QPoint(295, 173);
    QTest::newRow("border 15") << 14 << 3 << QPoint(400, 188) << QPoint(319, 230);
    QTest::newRow("border 16") << 15 << 5 << QPoint(415, 234) << QPoint(315, 288);
    QTest::newRow("border 17") << 16 << 3 << QPoint(428, 289) << QPoint(430, 351);
    QTest::newRow("border 18") << 17 << 7 << QPoint(400, 167) << QPoint(452, 108);
    QTest::newRow("border 19") << 18 << 5 << QPoint(468, 164) << QPoint(518, 179);
    QTest::newRow("border 20") << 19 << 8 << QPoint(480, 183) << QPoint(410, 222);
    QTest::newRow("border 21") << 20 << 12 << QPoint(470, 224) << QPoint(428, 299);
    QTest::newRow("border 22") << 21 << 6 << QPoint(501, 304) << QPoint(437, 364);
    QTest::newRow("border 23") << 22 << 8 << QPoint(483, 363) << QPoint(515, 420);
    QTest::newRow("border 24") << 23 << 6 << QPoint(524, 196) << QPoint(506, 285);
    QTest::newRow("border 25") << 24 << 5 << QPoint(479, 108) << QPoint(515, 131);
    QTest::newRow("border 26") << 25 << 2 << QPoint(535, 192) << QPoint(579, 187);
    QTest::newRow("border 27") << 26 << 8 << QPoint(561, 190) << QPoint(522, 269);
    QTest::newRow("border 28") << 27 << 8 << QPoint(567, 240) << QPoint(504, 294);
    QTest::newRow("border 29") << 28 << 5 << QPoint(591, 283) << QPoint(495, 323);
    QTest::newRow("border 30") << 29 << 2 << QPoint(528, 321) << QPoint(529, 410);
    QTest::newRow("border 31") << 30 << 6 << QPoint(566, 318) << QPoint(546, 409);
    // Starts at 582,393, the fourth point of border 31, where the line along Florida's north turns
    // east.
    QTest::newRow("border 32") << 31 << 6 << QPoint(582, 393) << QPoint(638, 393);
    QTest::newRow("border 33") << 32 << 5 << QPoint(583, 315) << QPoint(645, 365);
    QTest::newRow("border 34") << 33 << 7 << QPoint(605, 313) << QPoint(675, 323);
    QTest::newRow("border 35") << 34 << 2 << QPoint(618, 281) << QPoint(709, 264);
    QTest::newRow("border 36") << 35 << 5 << QPoint(618, 174) << QPoint(598, 245);
    QTest::newRow("border 37") << 36 << 6 << QPoint(627, 170) << QPoint(713, 183);
    QTest::newRow("border 38") << 37 << 3 << QPoint(698, 96) << QPoint(715, 172);
    QTest::newRow("border 39") << 38 << 5 << QPoint(721, 89) << QPoint(710, 137);
    QTest::newRow("border 40") << 39 << 4 << QPoint(725, 80) << QPoint(719, 135);
    QTest::newRow("border 41") << 40 << 3 << QPoint(713, 151) << QPoint(746, 151);
    QTest::newRow("border 42") << 41 << 2 << QPoint(734, 145) << QPoint(738, 160);
    QTest::newRow("border 43") << 42 << 4 << QPoint(695, 168) << QPoint(710, 214);
    QTest::newRow("border 44") << 43 << 2 << QPoint(627, 215) << QPoint(696, 202);
    // Leaves from the same point as border 44, 627,215, but runs up to 625,207 where that one runs
    // east.
    QTest::newRow("border 45") << 44 << 2 << QPoint(627, 215) << QPoint(625, 207);
    QTest::newRow("border 46") << 45 << 5 << QPoint(641, 212) << QPoint(709, 236);
    QTest::newRow("border 47") << 46 << 3 << QPoint(692, 203) << QPoint(707, 224);
    QTest::newRow("border 48") << 47 << 4 << QPoint(667, 216) << QPoint(609, 263);
}

void tst_MapGeometry::border()
{
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QPoint, first);
    QFETCH(QPoint, last);

    const std::span<const TMapPoint> border = MapBorders.at(index);
    // Goes before the reads of the first and last point, which need a border that is not empty.
    QCOMPARE(int(border.size()), count);
    QCOMPARE(toQPoint(border.front()), first);
    QCOMPARE(toQPoint(border.back()), last);
}

// A full paint draws 176 outline segments and 206 border segments.
void tst_MapGeometry::segmentCounts()
{
    // A line through n points has n - 1 segments, so the 177 points of the closed outline give
    // 176.
    QCOMPARE(int(MapOutline.size()) - 1, 176);
    int borderSegments = 0;
    for (std::span<const TMapPoint> border : MapBorders) {
        // A border of one point would add nothing to the sum and an empty one would take 1 away,
        // so either could hide behind a right total.
        QVERIFY(border.size() >= 2);
        borderSegments += int(border.size()) - 1;
    }
    // The 48 borders hold 254 points in all, and each has one segment fewer than points: 254 - 48
    // = 206.
    QCOMPARE(borderSegments, 206);
}

// States are painted in the order the control declares its colour fields,
// except that Connecticut and Rhode Island come right after Alabama.
void tst_MapGeometry::paintOrder()
{
    using enum TUSState;
    // The declaration order, which is not quite alphabetical: Arkansas stands before Arizona, and
    // Connecticut comes last. The two exceptions are moved afterwards.
    QList<TUSState> expected{
        Alabama,   Alaska,        Arkansas,    Arizona,  California,   Colorado,    Delaware,      Florida,
        Georgia,   Hawaii,        Iowa,        Idaho,    Illinois,     Indiana,     Kansas,        Kentucky,
        Louisiana, Massachusetts, Maryland,    Maine,    Michigan,     Minnesota,   Missouri,      Mississippi,
        Montana,   NorthCarolina, NorthDakota, Nebraska, NewHampshire, NewJersey,   NewMexico,     Nevada,
        NewYork,   Ohio,          Oklahoma,    Oregon,   Pennsylvania, RhodeIsland, SouthCarolina, SouthDakota,
        Tennessee, Texas,         Utah,        Virginia, Vermont,      Washington,  Wisconsin,     WestVirginia,
        Wyoming,   Connecticut,
    };
    // Both states are taken out before they are put back, so neither is listed twice. The second
    // index counts the Connecticut just inserted, which gives Alabama, Connecticut, Rhode Island,
    // Alaska.
    expected.removeOne(Connecticut);
    expected.removeOne(RhodeIsland);
    expected.insert(1, Connecticut);
    expected.insert(2, RhodeIsland);

    QList<TUSState> painted;
    for (const TStateDrawing &d : StatePaintOrder)
        painted << d.state;
    QCOMPARE(painted, expected);

    // Must follow the comparison above, since it destroys the paint order. The sort is needed
    // because std::unique only notices equal neighbours.
    std::sort(painted.begin(), painted.end());
    QVERIFY(std::unique(painted.begin(), painted.end()) == painted.end());
    // No duplicates and the full number together mean that every state is painted exactly once.
    QCOMPARE(int(painted.size()), StateCount);
}

// One fill and one label per peninsula: the lower peninsula is filled first,
// the upper one labelled first.
void tst_MapGeometry::michiganHasTwoOfEach()
{
    for (const TStateDrawing &d : StatePaintOrder) {
        // With at least one seed and one label made certain for each state, other tests here can
        // read element 0 of either list.
        const int expected = d.state == TUSState::Michigan ? 2 : 1;
        QCOMPARE(int(d.seeds.size()), expected);
        QCOMPARE(int(d.labels.size()), expected);
    }
    const TStateDrawing &michigan = StateDrawing(TUSState::Michigan);
    // The two lists run in opposite order, so seeds[0] belongs with labels[1] and seeds[1] with
    // labels[0]. Code that pairs them by index would join the wrong peninsulas.
    QCOMPARE(toQPoint(michigan.seeds[0]), QPoint(543, 139));
    QCOMPARE(toQPoint(michigan.seeds[1]), QPoint(511, 103));
    QCOMPARE(toQPoint(michigan.labels[0]), QPoint(511, 103));
    QCOMPARE(toQPoint(michigan.labels[1]), QPoint(547, 143));
}

// Twenty single-part states are labelled on their seed, the other
// twenty-nine a little way off. Michigan's upper label sits on its upper
// seed, the lower one 4 pixels right of and below the lower seed.
void tst_MapGeometry::labelsOnSeeds()
{
    int onSeed = 0;
    int offSeed = 0;
    for (const TStateDrawing &d : StatePaintOrder) {
        // Comparing by index would set its upper label against its lower seed, so Michigan is left
        // out here and checked on its own below.
        if (d.state == TUSState::Michigan)
            continue;
        // Alabama has 546,354 for both and counts as on its seed. Arizona's label at 169,313 is 4
        // pixels right of and above its seed at 165,317, so it counts as off.
        if (d.labels[0] == d.seeds[0])
            ++onSeed;
        else
            ++offSeed;
    }
    // The two counts make 49, which with Michigan accounts for all fifty states.
    QCOMPARE(onSeed, 20);
    QCOMPARE(offSeed, 29);

    const TStateDrawing &michigan = StateDrawing(TUSState::Michigan);
    QCOMPARE(toQPoint(michigan.labels[0]), toQPoint(michigan.seeds[1]));
    QCOMPARE(toQPoint(michigan.labels[1]) - toQPoint(michigan.seeds[0]), QPoint(4, 4));
}

// Every fill starts on the map: Alaska and Hawaii inside their frames, the
// other states inside the outline.
void tst_MapGeometry::seedsInsideTheMap()
{
    for (const TStateDrawing &d : StatePaintOrder) {
        // Kept in a variable so that the text stays alive for all the checks that point into it.
        const QByteArray key = StateInfo(d.state).key.toUtf8();
        for (TMapPoint seed : d.seeds) {
            if (d.state == TUSState::Alaska || d.state == TUSState::Hawaii) {
                const TInsetRect &inset = MapInsets[d.state == TUSState::Alaska ? 0 : 1];
                QVERIFY2(insideInset(inset, seed), key.constData());
                // The frames stand apart from the outline, so a seed that counted as inside both
                // would mean that one of them had moved.
                QVERIFY2(!insideOutline(seed), key.constData());
            } else {
                QVERIFY2(insideOutline(seed), key.constData());
            }
        }
    }
}

// The six arrow labels stand in the ocean east of their states and
// Vermont's label above the outline; every other label is on the map.
// Massachusetts' arrow reaches furthest right.
void tst_MapGeometry::labelsOutsideTheOutline()
{
    using enum TUSState;
    QList<TUSState> outside;
    int rightmost = 0;
    for (const TStateDrawing &d : StatePaintOrder) {
        for (TMapPoint label : d.labels) {
            rightmost = std::max(rightmost, label.x);
            // Alaska's and Hawaii's labels are outside the outline too. Without this test both
            // would land in the list, though they stand on the map inside their frames.
            const bool inInset = std::any_of(MapInsets.begin(), MapInsets.end(),
                                             [label](const TInsetRect &r) { return insideInset(r, label); });
            if (!insideOutline(label) && !inInset)
                outside << d.state;
        }
    }
    // The labels were met in paint order, where Rhode Island comes before Delaware; the expected
    // list is in enumerator order.
    std::sort(outside.begin(), outside.end());
    QCOMPARE(outside,
             QList<TUSState>({Connecticut, Delaware, Massachusetts, NewHampshire, NewJersey, RhodeIsland, Vermont}));
    // Massachusetts' label is at 754,125. Rhode Island's at 751,148 comes next, so moving either
    // by a few pixels can change this number.
    QCOMPARE(rightmost, 754);
}

// Runs without an application object, which is enough while the tests only read tables and compare
// plain values. A test that used widgets or fonts would need a different main macro.
QTEST_APPLESS_MAIN(tst_MapGeometry)

#include "tst_mapgeometry.moc"
