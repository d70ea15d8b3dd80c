// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HitTable.h"

#include "StateKey.h"

#include <QTest>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A second copy of the hit table, typed up apart from HitTable.cpp;
// matchesReference() holds the two against each other.
const char HitReference[] = R"(
| Order | State | Event raised | x from..to | y from..to |
|---|---|---|---|---|
| 1 | Alaska | `OnAlaskaClick` | 10..150 | 390..438 |
| 2 | Hawaii | `OnHawaiiClick` | 10..150 | 450..500 |
| 3 | Alabama | `OnAlabamaClick` | 529..571 | 323..393 |
| 4 | Arkansas | `OnArkansasClick` | 441..482 | 299..360 |
| 5 | Arizona | `OnArizonaClick` | 136..202 | 281..361 |
| 6a | California | `OnCaliforniaClick` | 15..66 | 213..258 |
| 6b | California | `OnCaliforniaClick` | 19..64 | 144..187 |
| 6c | California | `OnCaliforniaClick` | 22..85 | 249..297 |
| 6d | California | `OnCaliforniaClick` | 30..109 | 288..345 |
| 7 | Colorado | `OnColoradoClick` | 221..315 | 210..279 |
| 8 | Connecticut | `OnConnecticutClick` | 712..733 | 152..162 |
| 9 | Delaware | `OnDelawareClick` | 695..706 | 210..222 |
| 10 | Florida | `OnFloridaClick` | 585..672 | 398..494 |
| 11 | Georgia | `OnGeorgiaClick` | 571..622 | 335..388 |
| 12 | Iowa | `OnIowaClick` | 412..465 | 170..218 |
| 13 | Idaho | `OnIdahoClick` | 133..173 | 103..146 |
| 14 | Illinois | `OnIllinoisClick` | 485..525 | 187..257 |
| 15 | Indiana | `OnIndianaClick` | 525..562 | 195..248 |
| 16 | Kansas | `OnKansasClick` | 320..417 | 238..282 |
| 17 | Kentucky | `OnKentuckyClick` | 545..592 | 262..282 |
| 18 | Louisiana | `OnLouisianaClick` | 446..479 | 366..428 |
| 19 | Massachusetts | `OnMassachusettsClick` | 727..750 | 132..144 |
| 20 | Maryland | `OnMarylandClick` | 671..697 | 207..231 |
| 21 | Maine | `OnMaineClick` | 732..770 | 30..84 |
| 22 | Michigan | `OnMichiganClick` | 518..576 | 102..184 |
| 23 | Minnesota | `OnMinnesotaClick` | 399..448 | 79..165 |
| 24 | Missouri | `OnMissouriClick` | 425..473 | 225..297 |
| 25 | Mississippi | `OnMississippiClick` | 495..528 | 325..398 |
| 26 | Montana | `OnMontanaClick` | 210..299 | 62..123 |
| 27 | North Carolina | `OnNorthCarolinaClick` | 627..688 | 281..308 |
| 28 | North Dakota | `OnNorthDakotaClick` | 305..392 | 70..116 |
| 29 | Nebraska | `OnNebraskaClick` | 321..400 | 186..224 |
| 30 | New Hampshire | `OnNewHampshireClick` | 721..736 | 101..129 |
| 31 | New Jersey | `OnNewJerseyClick` | 698..713 | 175..202 |
| 32 | New Mexico | `OnNewMexicoClick` | 210..293 | 287..379 |
| 33 | Nevada | `OnNevadaClick` | 84..146 | 173..226 |
| 34 | New York | `OnNewYorkClick` | 667..701 | 123..160 |
| 35 | Ohio | `OnOhioClick` | 562..614 | 192..231 |
| 36 | Oklahoma | `OnOklahomaClick` | 347..428 | 291..343 |
| 37 | Oregon | `OnOregonClick` | 38..120 | 85..142 |
| 38 | Pennsylvania | `OnPennsylvaniaClick` | 624..687 | 176..203 |
| 39 | Rhode Island | `OnRhodeIslandClick` | 735..743 | 146..159 |
| 40 | South Carolina | `OnSouthCarolinaClick` | 627..663 | 317..343 |
| 41 | South Dakota | `OnSouthDakotaClick` | 300..396 | 120..176 |
| 42 | Tennessee | `OnTennesseeClick` | 523..579 | 291..316 |
| 43 | Texas | `OnTexasClick` | 297..434 | 353..424 |
| 44 | Utah | `OnUtahClick` | 151..212 | 204..262 |
| 45 | Virginia | `OnVirginiaClick` | 654..708 | 237..263 |
| 46 | Vermont | `OnVermontClick` | 704..719 | 95..136 |
| 47 | Washington | `OnWashingtonClick` | 55..137 | 29..74 |
| 48 | Wisconsin | `OnWisconsinClick` | 467..510 | 123..174 |
| 49 | West Virginia | `OnWestVirginiaClick` | 618..645 | 225..248 |
| 50 | Wyoming | `OnWyomingClick` | 205..292 | 132..189 |)";

std::optional<THitRect> intersection(const THitRect &a, const THitRect &b)
{
    const THitRect r{std::max(a.left, b.left), std::min(a.right, b.right), std::max(a.top, b.top),
                     std::min(a.bottom, b.bottom)};
    if (r.left > r.right || r.top > r.bottom)
        return std::nullopt;
    return r;
}

QString describe(const QString &what, const THitRect &r)
{
    return u"%1 x %2..%3 y %4..%5"_s.arg(what).arg(r.left).arg(r.right).arg(r.top).arg(r.bottom);
}

// Every rectangle with the state it belongs to, in test order.
struct TOwnedRect
{
    TUSState state;
    THitRect rect;
};

QList<TOwnedRect> allRects()
{
    QList<TOwnedRect> rects;
    for (const THitEntry &entry : HitTable) {
        for (const THitRect &r : entry.rects)
            rects.append({entry.state, r});
    }
    return rects;
}

} // namespace

class tst_HitTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesReference();
    void shape();
    void testOrder();
    void coveredArea();
    void overlapsBetweenStates();
    void noPointInThreeStates();
    void californiaOverlapsItself();
    void contains_data();
    void contains();
    void press_data();
    void press();
};

void tst_HitTable::matchesReference()
{
    QStringList expected;
    const QStringList lines = QString::fromUtf8(HitReference).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) { // past the header and its rule
        QStringList cells = lines[i].split(u'|');
        for (QString &cell : cells)
            cell = cell.trimmed();
        // Order | State | Event raised | x from..to | y from..to
        const QString key = cells[2].remove(u' ');
        QCOMPARE(cells[3], u"`On"_s + key + u"Click`");
        expected << u"%1 x %2 y %3"_s.arg(key, cells[4], cells[5]);
    }

    QStringList actual;
    for (const TOwnedRect &owned : allRects())
        actual << describe(keyOf(owned.state), owned.rect);
    QCOMPARE(actual, expected);
}

// 53 rectangles: four for California, one for every other state.
void tst_HitTable::shape()
{
    int total = 0;
    for (const THitEntry &entry : HitTable) {
        QCOMPARE(int(entry.rects.size()), entry.state == TUSState::California ? 4 : 1);
        for (const THitRect &r : entry.rects) {
            QVERIFY(r.left <= r.right);
            QVERIFY(r.top <= r.bottom);
        }
        total += int(entry.rects.size());
    }
    QCOMPARE(total, 53);
}

// Alaska and Hawaii first, then the other 48 by two-letter abbreviation,
// which puts Arizona after Arkansas and Iowa before Idaho.
void tst_HitTable::testOrder()
{
    QList<TUSState> rest;
    for (const TUSStateInfo &info : USStates) {
        if (info.state != TUSState::Alaska && info.state != TUSState::Hawaii)
            rest << info.state;
    }
    const auto abbreviation = [](TUSState s) {
        QStringView label = StateInfo(s).label;
        return label.startsWith(u"<-- ") ? label.mid(4) : label;
    };
    std::sort(rest.begin(), rest.end(), [&](TUSState a, TUSState b) { return abbreviation(a) < abbreviation(b); });
    const QList<TUSState> expected = QList<TUSState>{TUSState::Alaska, TUSState::Hawaii} + rest;

    QList<TUSState> order;
    for (const THitEntry &entry : HitTable)
        order << entry.state;
    QCOMPARE(order, expected);
}

void tst_HitTable::coveredArea()
{
    const QList<TOwnedRect> rects = allRects();
    THitRect bounds = rects.first().rect;
    for (const TOwnedRect &owned : rects) {
        bounds.left = std::min(bounds.left, owned.rect.left);
        bounds.right = std::max(bounds.right, owned.rect.right);
        bounds.top = std::min(bounds.top, owned.rect.top);
        bounds.bottom = std::max(bounds.bottom, owned.rect.bottom);
    }
    QCOMPARE(describe(u"all"_s, bounds), u"all x 10..770 y 29..500"_s);
}

// Where two states' rectangles overlap, the earlier entry takes the press.
void tst_HitTable::overlapsBetweenStates()
{
    const QList<TOwnedRect> rects = allRects();
    QStringList overlaps;
    for (qsizetype i = 0; i < rects.size(); ++i) {
        for (qsizetype j = i + 1; j < rects.size(); ++j) {
            if (rects[i].state == rects[j].state)
                continue;
            if (const auto common = intersection(rects[i].rect, rects[j].rect))
                overlaps << describe(keyOf(rects[i].state) + u'/' + keyOf(rects[j].state), *common);
        }
    }
    QCOMPARE(overlaps, QStringList({
                           u"Alabama/Georgia x 571..571 y 335..388"_s,
                           u"Delaware/Maryland x 695..697 y 210..222"_s,
                           u"Illinois/Indiana x 525..525 y 195..248"_s,
                           u"Indiana/Ohio x 562..562 y 195..231"_s,
                           u"Missouri/Oklahoma x 425..428 y 291..297"_s,
                       }));
}

void tst_HitTable::noPointInThreeStates()
{
    const QList<TOwnedRect> rects = allRects();
    for (qsizetype i = 0; i < rects.size(); ++i) {
        for (qsizetype j = i + 1; j < rects.size(); ++j) {
            const auto ij = intersection(rects[i].rect, rects[j].rect);
            if (!ij || rects[i].state == rects[j].state)
                continue;
            for (qsizetype k = j + 1; k < rects.size(); ++k) {
                if (rects[k].state == rects[i].state || rects[k].state == rects[j].state)
                    continue;
                QVERIFY2(
                    !intersection(*ij, rects[k].rect),
                    qPrintable(keyOf(rects[i].state) + u'/' + keyOf(rects[j].state) + u'/' + keyOf(rects[k].state)));
            }
        }
    }
}

// California's rectangles are tried 6a to 6d; 6a meets 6c and 6c meets 6d.
void tst_HitTable::californiaOverlapsItself()
{
    const auto california = std::find_if(HitTable.begin(), HitTable.end(),
                                         [](const THitEntry &e) { return e.state == TUSState::California; });
    QVERIFY(california != HitTable.end());
    const std::span<const THitRect> rects = california->rects;
    const char *const names[] = {"6a", "6b", "6c", "6d"};

    QStringList overlaps;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            if (const auto common = intersection(rects[i], rects[j]))
                overlaps << describe(QLatin1String(names[i]) + u'/' + QLatin1String(names[j]), *common);
        }
    }
    QCOMPARE(overlaps, QStringList({u"6a/6c x 22..66 y 249..258"_s, u"6c/6d x 30..85 y 288..297"_s}));
}

void tst_HitTable::contains_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("inside");

    // Against the rectangle x -5..5, y -3..3: all four edges belong to it,
    // and negative coordinates compare as such.
    QTest::newRow("top-left corner") << -5 << -3 << true;
    QTest::newRow("bottom-right corner") << 5 << 3 << true;
    QTest::newRow("centre") << 0 << 0 << true;
    QTest::newRow("left of it") << -6 << 0 << false;
    QTest::newRow("right of it") << 6 << 0 << false;
    QTest::newRow("above it") << 0 << -4 << false;
    QTest::newRow("below it") << 0 << 4 << false;
    QTest::newRow("far negative") << -1000000 << -1000000 << false;
}

void tst_HitTable::contains()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, inside);

    QCOMPARE(Contains(THitRect{-5, 5, -3, 3}, x, y), inside);
}

void tst_HitTable::press_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<std::optional<TUSState>>("silent");
    QTest::addColumn<std::optional<TUSState>>("hit");

    using enum TUSState;
    using S = std::optional<TUSState>;
    const S none;

    QTest::newRow("Alaska top-left") << 10 << 390 << none << S(Alaska);
    QTest::newRow("Alaska bottom-right") << 150 << 438 << none << S(Alaska);
    QTest::newRow("left of Alaska") << 9 << 390 << none << none;
    QTest::newRow("right of Alaska") << 151 << 390 << none << none;
    QTest::newRow("above Alaska") << 10 << 389 << none << none;
    QTest::newRow("below Alaska") << 10 << 439 << none << none;
    QTest::newRow("Alabama over Georgia") << 571 << 340 << none << S(Alabama);
    QTest::newRow("Georgia under silent Alabama") << 571 << 340 << S(Alabama) << S(Georgia);
    QTest::newRow("Delaware over Maryland") << 696 << 212 << none << S(Delaware);
    QTest::newRow("Maryland under silent Delaware") << 696 << 212 << S(Delaware) << S(Maryland);
    QTest::newRow("Illinois over Indiana") << 525 << 200 << none << S(Illinois);
    QTest::newRow("Indiana over Ohio") << 562 << 200 << none << S(Indiana);
    QTest::newRow("Missouri over Oklahoma") << 426 << 295 << none << S(Missouri);
    QTest::newRow("California 6b") << 40 << 160 << none << S(California);
    QTest::newRow("California 6a and 6c") << 40 << 255 << none << S(California);
    QTest::newRow("California 6c and 6d") << 109 << 288 << none << S(California);
    QTest::newRow("off California's coast") << 58 << 345 << none << S(California);
    QTest::newRow("east of California") << 110 << 300 << none << none;
    QTest::newRow("Massachusetts seed") << 715 << 140 << none << none;
    QTest::newRow("Michigan upper seed") << 511 << 103 << none << none;
    QTest::newRow("Alabama right of its rectangle") << 572 << 385 << none << S(Georgia);
    QTest::newRow("east of Florida") << 672 << 414 << none << S(Florida);
    QTest::newRow("right of Maine") << 771 << 50 << none << none;
    QTest::newRow("below Hawaii") << 100 << 501 << none << none;
}

void tst_HitTable::press()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(std::optional<TUSState>, silent);
    QFETCH(std::optional<TUSState>, hit);

    // `silent` is the one state without a handler; with none, every state is
    // eligible, which is FirstHit's default.
    const auto eligible = [silent](TUSState state) { return state != silent; };
    QCOMPARE(silent ? FirstHit(x, y, eligible) : FirstHit(x, y), hit);
}

QTEST_APPLESS_MAIN(tst_HitTable)

#include "tst_hittable.moc"
