// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StateFacts.h"

#include "StateKey.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

// The class comes before the reference tables below: moc loses its way in
// raw strings with a delimiter and would not find it afterwards.
class tst_StateFacts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void referenceCoversEveryState();
    void record_data();
    void record();
    void textsAreAsciiButForEnye();
    void areaRanks_data();
    void areaRanks();
    void unionRanks();
    void unionRanksFollowDates();

private:
    QHash<QString, QStringList> m_numbers;
    QHash<QString, QStringList> m_names;
    QHash<QString, QStringList> m_symbols;
};

// A second copy of the state facts, typed up as markdown tables apart from
// StateFactsTable.cpp. The test reads these tables and holds every record of
// the built-in table against them, so a slip in either copy shows up.

namespace {

const char NumbersTable[] = R"md(
| State key | `TotalArea` | `TotalAreaRank` | `LandArea` | `LandAreaRank` | `EnteredUnionDate` (day number) | Calendar date | `EnteredUnionRank` |
|---|---:|---:|---:|---:|---:|---|---:|
| Alabama | 52237 | 30 | 50750 | 28 | -29236 | 1819-12-14 | 22 |
| Alaska | 615230 | 1 | 570374 | 1 | 21553 | 1959-01-03 | 49 |
| Arizona | 114006 | 6 | 113642 | 6 | 4428 | 1912-02-14 | 48 |
| Arkansas | 53182 | 28 | 52075 | 27 | -23208 | 1836-06-15 | 25 |
| California | 158869 | 3 | 155973 | 3 | -18009 | 1850-09-09 | 31 |
| Colorado | 104100 | 8 | 103729 | 8 | -8551 | 1876-08-01 | 38 |
| Connecticut | 5544 | 48 | 4845 | 48 | -40897 | 1788-01-09 | 5 |
| Delaware | 2396 | 49 | 1955 | 49 | -40930 | 1787-12-07 | 1 |
| Florida | 59928 | 23 | 53937 | 26 | -20025 | 1845-03-03 | 27 |
| Georgia | 58977 | 24 | 57919 | 21 | -40904 | 1788-01-02 | 4 |
| Hawaii | 6459 | 47 | 6423 | 47 | 21783 | 1959-08-21 | 50 |
| Idaho | 83574 | 14 | 82751 | 11 | -3467 | 1890-07-03 | 43 |
| Illinois | 57918 | 25 | 55593 | 24 | -29612 | 1818-12-03 | 21 |
| Indiana | 36420 | 38 | 35870 | 38 | -30334 | 1816-12-11 | 19 |
| Iowa | 56276 | 26 | 55875 | 23 | -19360 | 1846-12-28 | 28 |
| Kansas | 82282 | 15 | 81823 | 13 | -14214 | 1861-01-29 | 34 |
| Kentucky | 40411 | 37 | 39732 | 36 | -39292 | 1792-06-01 | 15 |
| Louisiana | 49651 | 31 | 43566 | 33 | -32020 | 1812-04-30 | 18 |
| Maine | 33741 | 39 | 30865 | 39 | -29144 | 1820-03-15 | 23 |
| Maryland | 12297 | 42 | 9775 | 42 | -40787 | 1788-04-28 | 7 |
| Massachusetts | 9241 | 45 | 7838 | 45 | -40869 | 1788-02-06 | 6 |
| Michigan | 96705 | 11 | 56809 | 22 | -22983 | 1837-01-26 | 26 |
| Minnesota | 86943 | 12 | 79617 | 14 | -15208 | 1858-05-11 | 32 |
| Mississippi | 48286 | 32 | 46914 | 31 | -29970 | 1817-12-10 | 20 |
| Missouri | 69709 | 21 | 68898 | 18 | -28631 | 1821-08-10 | 24 |
| Montana | 147046 | 4 | 145556 | 4 | -3704 | 1889-11-08 | 41 |
| Nebraska | 77358 | 16 | 76878 | 15 | -11992 | 1867-03-01 | 37 |
| Nevada | 119567 | 7 | 109806 | 7 | -12843 | 1864-10-31 | 36 |
| NewHampshire | 9283 | 44 | 8969 | 44 | -40733 | 1788-06-21 | 9 |
| NewJersey | 8215 | 46 | 7419 | 46 | -40919 | 1787-12-18 | 3 |
| NewMexico | 121598 | 5 | 121364 | 5 | 4389 | 1912-01-06 | 47 |
| NewYork | 53989 | 27 | 47224 | 30 | -40698 | 1788-07-26 | 11 |
| NorthCarolina | 52672 | 29 | 48718 | 29 | -40215 | 1789-11-21 | 12 |
| NorthDakota | 70704 | 18 | 68994 | 17 | -3710 | 1889-11-02 | 39 |
| Ohio | 44828 | 34 | 40953 | 35 | -35368 | 1803-03-01 | 17 |
| Oklahoma | 69903 | 20 | 68679 | 19 | 2877 | 1907-11-16 | 46 |
| Oregon | 97132 | 10 | 96002 | 10 | -14929 | 1859-02-14 | 33 |
| Pennsylvania | 46058 | 33 | 44820 | 32 | -40925 | 1787-12-12 | 2 |
| RhodeIsland | 1231 | 50 | 1045 | 50 | -40026 | 1790-05-29 | 13 |
| SouthCarolina | 31189 | 40 | 30111 | 40 | -40762 | 1788-05-23 | 8 |
| SouthDakota | 77121 | 17 | 75896 | 16 | -3710 | 1889-11-02 | 40 |
| Tennessee | 42146 | 36 | 41219 | 34 | -37831 | 1796-06-01 | 16 |
| Texas | 267277 | 2 | 261914 | 2 | -19724 | 1845-12-29 | 28 |
| Utah | 84904 | 13 | 82168 | 12 | -1456 | 1896-01-04 | 45 |
| Vermont | 9615 | 43 | 9249 | 43 | -39747 | 1791-03-04 | 14 |
| Virginia | 42326 | 35 | 39598 | 37 | -40729 | 1788-06-25 | 10 |
| Washington | 70637 | 19 | 66581 | 20 | -3701 | 1889-11-11 | 42 |
| WestVirginia | 24231 | 41 | 24087 | 41 | -13342 | 1863-06-20 | 35 |
| Wisconsin | 65499 | 22 | 54314 | 25 | -18842 | 1848-05-29 | 30 |
| Wyoming | 97818 | 9 | 97105 | 9 | -3460 | 1890-07-10 | 44 |
)md";

const char NamesTable[] = R"md(
| State key | `Nickname` | `Capital` | `Motto` |
|---|---|---|---|
| Alabama | "Heart of Dixie; Camellia State" | "Montgomery" | "We dare defend our rights" |
| Alaska | "The Last Frontier" | "Juneau" | "North to the future" |
| Arizona | "Grand Canyon State" | "Phoenix" | "Ditat Deus (God enriches)" |
| Arkansas | "The Natural State; The Razorback State" | "Little Rock" | "Regnat Populus (The people rule)" |
| California | "Golden State" | "Sacramento" | "Eureka (I have found it)" |
| Colorado | "Centennial State" | "Denver" | "Nil Sine Numine (Nothing Without Providence)" |
| Connecticut | "Constitution State; Nutmeg State" | "Hartford" | "Qui Transtulit Sustinet (He who transplanted still sustains)" |
| Delaware | "Delaware" | "Dover" | "Libert and independence" |
| Florida | "Sunshine State" | "Tallahassee" | "In God we trust" |
| Georgia | "Empire State of the South; Peach State" | "Atlanta" | "Wisdom, justice, and moderation" |
| Hawaii | "Aloha State" | "Honolulu" | "The life of the land is perpetuated in righteousness" |
| Idaho | "Gem State" | "Boise" | "Esto Perpetua (It is perpetual)" |
| Illinois | "Prairie State" | "Springfield" | "State sovereignty-national union" |
| Indiana | "Hoosier State" | "Indianapolis" | "Crossroads of America" |
| Iowa | "Hawkeye State" | "Des Moines" | "Our liberties we prize, and our rights we will maintain" |
| Kansas | "Sunflower State" | "Topeka" | "Ad astra per Aspera (To the stars through difficulties)" |
| Kentucky | "Bluegrass State" | "Frankfort" | "United we stand, divided we fall" |
| Louisiana | "Pelican State" | "Baton Rouge" | "Union, justice, and confidence" |
| Maine | "Pine Tree State" | "Augusta" | "Dirigo (I direct)" |
| Maryland | "Old Line State; Free State" | "Annapolis" | "Fatti Maschii, Parole Femine (Manly deeds, womanly words)" |
| Massachusetts | "Bay State; Old Colony" | "Boston" | "Ense Petit Placidam Sub Libertate Quietem (By the sword we seek peace, but peace only under liberty)" |
| Michigan | "Great Lakes State; Wolverine State" | "Lansing" | "Si Quaeris Peninsulam Amoenam, Circumspice (If you seek a pleasant peninsula, look about you)" |
| Minnesota | "North Star State; Golden State" | "St. Paul" | "L'Etoile du Nord (The star of the north)" |
| Mississippi | "Magnolia State" | "Jackson" | "Virtute et Armis (By valor and arms)" |
| Missouri | "Show Me State" | "Jefferson City" | "Salus Populi Suprema Lex Esto (The welfare of the people shall be the supreme law)" |
| Montana | "Treasure State" | "Helena" | "Oro y Plata (Gold and silver)" |
| Nebraska | "Cornhusker State" | "Lincoln" | "Equality before the law" |
| Nevada | "Sagebrush State; Battle Born State; Silver State" | "Carson City" | "All for our country" |
| NewHampshire | "Granite State" | "Concord" | "Live free or die" |
| NewJersey | "Garden State" | "Trenton" | "Liberty and prosperity" |
| NewMexico | "Land of Enchantment" | "Santa Fe" | "Crescit Eundo (It grows as it goes)" |
| NewYork | "Empire State" | "Albany" | "Excelsior (Ever upward)" |
| NorthCarolina | "Tar Heel State; Old North State" | "Raleigh" | "Esse Quam Videri (To be rather than to seem)" |
| NorthDakota | "Peace Garden State" | "Bismarck" | "Liberty and union, now and forever, one and inseparable" |
| Ohio | "Buckeye State" | "Columbus" | "With God, all things are possible" |
| Oklahoma | "Sooner State" | "Oklahoma City" | "Labor Omnia Vincit (Labor conquers all things)" |
| Oregon | "Beaver State" | "Salem" | "She flies with her own wings" |
| Pennsylvania | "Keystone State" | "Harrisburg" | "Virtue, liberty and independence" |
| RhodeIsland | "Little Rhody; Ocean State" | "Providence" | "Hope" |
| SouthCarolina | "Palmetto State" | "Columbia" | "Dum Spiro Spero (While I breath, I hope)" |
| SouthDakota | "Coyote State; Mount Rushmore State" | "Pierre" | "Under God, the people rule" |
| Tennessee | "Volunteer State" | "Nashville" | "Agriculture and commerce" |
| Texas | "Lone Star State" | "Austin" | "Friendship" |
| Utah | "Beehive State" | "Salt Lake City" | "Industry" |
| Vermont | "Green Mountain State" | "Montpelier" | "Freedom and unity" |
| Virginia | "Old Dominion" | "Richmond" | "Sic Semper Tyrannis (Thus always to tyrants)" |
| Washington | "Evergreen State" | "Olympia" | "Alki (By and by)" |
| WestVirginia | "Mountain State" | "Charleston" | "Montani Semper Liberi (Mountaineers are always free)" |
| Wisconsin | "Badger State" | "Madison" | "Forward" |
| Wyoming | "Equality State; Cowboy State" | "Cheyenne" | "Equal Rights" |
)md";

const char SymbolsTable[] = R"md(
| State key | `Flower` | `Bird` | `Tree` | `Song` |
|---|---|---|---|---|
| Alabama | "Camellia" | "Yellowhammer" | "Southern Pine" | "Alabama" |
| Alaska | "Forget-me-not" | "Willow ptarmigan" | "Sitka spruce" | "Alaska's Flag" |
| Arizona | "Blossom of the Saguaro cactus" | "Cactus wren" | "Paloverde" | "Arizona" |
| Arkansas | "Apple blossom" | "Mockingbird" | "Pine" | "Arkansas" |
| California | "Golden poppy" | "California valley quail" | "California redwood" | "I love you, California" |
| Colorado | "Rocky Mountain columbine" | "Lark bunting" | "Colorado blue spruce" | "Where the columbines grow" |
| Connecticut | "Mountain laurel" | "American robin" | "White oak" | "Yankee doodle" |
| Delaware | "Peach blossom" | "Blue hen chicken" | "American holly" | "Our Delaware" |
| Florida | "Orange blossom" | "Mockingbird" | "Sabal palmetto palm" | "Old Folks at Home" |
| Georgia | "Cherokee rose" | "Brown thrasher" | "Live oak" | "Georgia on my mind" |
| Hawaii | "Yellow hibiscus" | "Hawaiian goose" | "Kukui (candlenut)" | "Hawai'i Pono'i" |
| Idaho | "Syringa" | "Mountain bluebird" | "White pine" | "Here we have Idaho" |
| Illinois | "Native violet" | "Cardinal" | "White oak" | "Illinois" |
| Indiana | "Peony" | "Cardinal" | "Tulip poplar" | "On the banks of the Wabash, far away" |
| Iowa | "Wild rose" | "Easter goldfinch" | "Oak" | "<Iowa has no song, but they do have a rock (Geode)>" |
| Kansas | "Native sunflower" | "Western meadowlark" | "Cottonwood" | "Home on the range" |
| Kentucky | "Goldenrod" | "Cardinal" | "Tulip Poplar" | "My Old Kentucky Home" |
| Louisiana | "Magnolia" | "Eastern brown pelican" | "Cypress" | "Give Me Louisiana" |
| Maine | "White pine cone and tassel" | "Chickadee" | "Eastern white pine" | "State of Maine Song" |
| Maryland | "Black-eyed Susan" | "Baltimore oriole" | "White oak" | "Maryland, My Maryland" |
| Massachusetts | "Mayflower" | "Chickadee" | "American Elm" | "All Hail to Massachusetts" |
| Michigan | "Apple blossom" | "Robin" | "White pine" | "Michigan, My Michigan" |
| Minnesota | "Pink and white lady's slipper" | "Common loon" | "Red pine" | "Hail! Minnesota" |
| Mississippi | "Magnolia" | "Mockingbird" | "Magnolia" | "Go, Mississippi" |
| Missouri | "Hawthorn" | "Bluebird" | "Dogwood" | "Missouri Waltz" |
| Montana | "Bitterroot" | "Western meadowlark" | "Ponderosa pine" | "Montana" |
| Nebraska | "Goldenrod" | "Western meadowlark" | "Cottonwood" | "Beautiful Nebraska" |
| Nevada | "Sagebrush" | "Mountain bluebird" | "Single-leaf piñon and bristlecone pine" | "Home Means Nevada" |
| NewHampshire | "Purple finch" | "White birch" | "Cottonwood" | "Old New Hampshire" |
| NewJersey | "Purple violet" | "Eastern goldfinch" | "Red oak" | "<New Jersey has no state song>" |
| NewMexico | "Yucca" | "Roadrunner" | "Piñon" | "O, Fair New Mexico; Asi Es Nuevo Mexico" |
| NewYork | "Rose" | "Bluebird" | "Sugar Maple" | "I Love New York" |
| NorthCarolina | "Dogwood" | "Cardinal" | "Pine" | "The Old North State" |
| NorthDakota | "Wild prairie rose" | "Western meadowlark" | "American elm" | "North Dakota Hymn" |
| Ohio | "Scarlet carnation" | "Cardinal" | "Buckeye" | "Beautiful Ohio" |
| Oklahoma | "Mistletoe" | "Scissor-tailed flycatcher" | "Redbud" | "Oklahoma!" |
| Oregon | "Oregon grape" | "Western meadowlark" | "Douglas fir" | "Oregon, My Oregon" |
| Pennsylvania | "Mountain laurel" | "Roughed grouse" | "Hemlock" | "<Pennsylvania has no song>" |
| RhodeIsland | "Violet" | "Rhode Island red" | "Red maple" | "Rhode Island" |
| SouthCarolina | "Yellow jesamine" | "Carolina wren" | "Palmetto" | "Carolina" |
| SouthDakota | "Pasque flower" | "Chinese ring-necked pheasant" | "Black Hills spruce" | "Hail, South Dakota" |
| Tennessee | "Iris" | "Mockingbird" | "Tulip Poplar" | "The Tennessee Waltz" |
| Texas | "Bluebonnet" | "Mockingbird" | "Pecan" | "Texas, Our Texas" |
| Utah | "Sego lily" | "Seagull" | "Blue spruce" | "Utah, We Love Thee" |
| Vermont | "Red clover" | "Hermit thrush" | "Sugar maple" | "Hail, Vermont" |
| Virginia | "Dogwood" | "Cardinal" | "Dogwood" | "Carry Me Back to Old Virginia" |
| Washington | "Western rhododendron" | "Willow goldfinch" | "Western hemlock" | "Washington, My Home" |
| WestVirginia | "Big rhododendron" | "Cardinal" | "Sugar maple" | "The West Virginia Hills; This Is My West Virginia; West Virginia, My Home, Sweet Home" |
| Wisconsin | "Wood violet" | "Robin" | "Sugar maple" | "On, Wisconsin!" |
| Wyoming | "Indian Paintbrush" | "Western Meadowlark" | "Plains Cottonwood" | "Wyoming" |
)md";

// The body rows of a markdown table, keyed by their first cell; each row is
// its list of trimmed cells.
QHash<QString, QStringList> parseTable(const char *markdown)
{
    QHash<QString, QStringList> rows;
    const QStringList lines = QString::fromUtf8(markdown).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) { // past the header and its rule
        QStringList cells = lines[i].split(u'|');
        cells = cells.mid(1, cells.size() - 2); // nothing before the first bar or after the last
        for (QString &cell : cells)
            cell = cell.trimmed();
        rows.insert(cells.first(), cells);
    }
    return rows;
}

QString unquoted(const QString &cell)
{
    if (cell.size() < 2 || !cell.startsWith(u'"') || !cell.endsWith(u'"'))
        return QStringLiteral("<not a quoted cell: %1>").arg(cell);
    return cell.mid(1, cell.size() - 2);
}

const TStateFacts &factsOf(TUSState state)
{
    return StateFactsTable[static_cast<int>(state)];
}

QString pairName(TUSState a, TUSState b)
{
    return keyOf(a) + u'/' + keyOf(b);
}

} // namespace

void tst_StateFacts::initTestCase()
{
    m_numbers = parseTable(NumbersTable);
    m_names = parseTable(NamesTable);
    m_symbols = parseTable(SymbolsTable);
}

void tst_StateFacts::referenceCoversEveryState()
{
    QSet<QString> keys;
    for (const TUSStateInfo &info : USStates)
        keys.insert(info.key.toString());

    for (const auto *table : {&m_numbers, &m_names, &m_symbols}) {
        QCOMPARE(table->size(), StateCount);
        for (auto it = table->cbegin(); it != table->cend(); ++it)
            QVERIFY2(keys.contains(it.key()), qPrintable(it.key()));
    }
}

void tst_StateFacts::record_data()
{
    QTest::addColumn<TUSState>("state");
    for (const TUSStateInfo &info : USStates)
        QTest::newRow(info.key.toUtf8().constData()) << info.state;
}

void tst_StateFacts::record()
{
    QFETCH(TUSState, state);
    const TStateFacts &facts = factsOf(state);
    const QStringList numbers = m_numbers.value(keyOf(state));
    const QStringList names = m_names.value(keyOf(state));
    const QStringList symbols = m_symbols.value(keyOf(state));
    QCOMPARE(numbers.size(), 8);
    QCOMPARE(names.size(), 4);
    QCOMPARE(symbols.size(), 5);

    QCOMPARE(facts.Nickname.toString(), unquoted(names[1]));
    QCOMPARE(facts.TotalArea, numbers[1].toInt());
    QCOMPARE(facts.TotalAreaRank, numbers[2].toInt());
    QCOMPARE(facts.LandArea, numbers[3].toInt());
    QCOMPARE(facts.LandAreaRank, numbers[4].toInt());
    QCOMPARE(facts.Capital.toString(), unquoted(names[2]));
    QCOMPARE(facts.Motto.toString(), unquoted(names[3]));
    QCOMPARE(facts.Flower.toString(), unquoted(symbols[1]));
    QCOMPARE(facts.Bird.toString(), unquoted(symbols[2]));
    QCOMPARE(facts.Tree.toString(), unquoted(symbols[3]));
    QCOMPARE(facts.Song.toString(), unquoted(symbols[4]));
    QCOMPARE(facts.EnteredUnionDate, numbers[5].toDouble());
    QCOMPARE(facts.EnteredUnionRank, numbers[7].toInt());

    // The day number is the calendar date beside it, with no time of day.
    const QDate date = QDate::fromString(numbers[6], Qt::ISODate);
    QVERIFY(date.isValid());
    QCOMPARE(DateTimeToDate(facts.EnteredUnionDate), date);
    QCOMPARE(facts.EnteredUnionDate, std::trunc(facts.EnteredUnionDate));

    QVERIFY(facts.LandArea > 0);
    QVERIFY(facts.LandArea <= facts.TotalArea);
}

// The texts must survive a round trip through Windows-1252: "ñ" is the only
// character outside ASCII, and it occurs in two trees only.
void tst_StateFacts::textsAreAsciiButForEnye()
{
    const QChar enye(0x00F1);
    QStringList withEnye;
    for (const TUSStateInfo &info : USStates) {
        const TStateFacts &facts = factsOf(info.state);
        const std::pair<QStringView, QStringView> texts[] = {
            {u"Nickname", facts.Nickname}, {u"Capital", facts.Capital}, {u"Motto", facts.Motto},
            {u"Flower", facts.Flower},     {u"Bird", facts.Bird},       {u"Tree", facts.Tree},
            {u"Song", facts.Song},
        };
        for (const auto &[field, text] : texts) {
            QVERIFY(!text.isEmpty());
            for (QChar c : text)
                QVERIFY2(c.unicode() < 0x80 || c == enye, qPrintable(text.toString()));
            if (text.contains(enye))
                withEnye << info.key.toString() + u'.' + field.toString();
        }
    }
    QCOMPARE(withEnye, QStringList({u"Nevada.Tree"_s, u"NewMexico.Tree"_s}));
    QCOMPARE(factsOf(TUSState::NewMexico).Tree, QStringView(u"Pi\u00F1on"));
}

void tst_StateFacts::areaRanks_data()
{
    QTest::addColumn<bool>("land");
    QTest::addColumn<QStringList>("outOfOrder");

    // Nevada is the larger of the two but ranked after Arizona.
    QTest::newRow("total") << false << QStringList{u"Nevada/Arizona"_s};
    QTest::newRow("land") << true << QStringList{};
}

// Each area rank uses 1..50 once and follows the area, larger first, but for
// the listed pairs (larger/smaller).
void tst_StateFacts::areaRanks()
{
    QFETCH(bool, land);
    QFETCH(QStringList, outOfOrder);

    const auto area = [land](TUSState s) { return land ? factsOf(s).LandArea : factsOf(s).TotalArea; };
    const auto rank = [land](TUSState s) { return land ? factsOf(s).LandAreaRank : factsOf(s).TotalAreaRank; };

    QList<int> ranks;
    for (const TUSStateInfo &info : USStates)
        ranks << rank(info.state);
    std::sort(ranks.begin(), ranks.end());
    for (int i = 0; i < StateCount; ++i)
        QCOMPARE(ranks[i], i + 1);

    QStringList found;
    for (const TUSStateInfo &a : USStates) {
        for (const TUSStateInfo &b : USStates) {
            if (area(a.state) > area(b.state) && rank(a.state) > rank(b.state))
                found << pairName(a.state, b.state);
        }
    }
    QCOMPARE(found, outOfOrder);
}

// Iowa and Texas share place 28, and no state has place 29.
void tst_StateFacts::unionRanks()
{
    QHash<int, QStringList> byRank;
    for (const TUSStateInfo &info : USStates)
        byRank[factsOf(info.state).EnteredUnionRank] << info.key.toString();

    for (int rank = 1; rank <= StateCount; ++rank) {
        const QStringList states = byRank.take(rank);
        if (rank == 28)
            QCOMPARE(states, QStringList({u"Iowa"_s, u"Texas"_s}));
        else if (rank == 29)
            QVERIFY(states.isEmpty());
        else
            QCOMPARE(states.size(), 1);
    }
    QVERIFY(byRank.isEmpty());
}

void tst_StateFacts::unionRanksFollowDates()
{
    QStringList outOfOrder;
    QStringList sameDay;
    for (const TUSStateInfo &a : USStates) {
        for (const TUSStateInfo &b : USStates) {
            const TStateFacts &fa = factsOf(a.state);
            const TStateFacts &fb = factsOf(b.state);
            if (fa.EnteredUnionDate < fb.EnteredUnionDate && fa.EnteredUnionRank >= fb.EnteredUnionRank)
                outOfOrder << pairName(a.state, b.state);
            if (a.state < b.state && fa.EnteredUnionDate == fb.EnteredUnionDate)
                sameDay << pairName(a.state, b.state);
        }
    }
    // Iowa, admitted a year after Texas, shares its rank.
    QCOMPARE(outOfOrder, QStringList{u"Texas/Iowa"_s});

    QCOMPARE(sameDay, QStringList{u"NorthDakota/SouthDakota"_s});
    QCOMPARE(factsOf(TUSState::NorthDakota).EnteredUnionRank, 39);
    QCOMPARE(factsOf(TUSState::SouthDakota).EnteredUnionRank, 40);
}

QTEST_APPLESS_MAIN(tst_StateFacts)

#include "tst_statefacts.moc"
