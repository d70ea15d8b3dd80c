#include "StateFacts.h"

// The facts of the fifty states, one record per state in TUSState order.
// The figures and texts are kept exactly as collected, odd spots included
// (two states ranked 28th to enter the Union, none 29th; New Hampshire's
// flower, bird and tree); the facts window shows them as they are.
constinit const std::array<TStateFacts, StateCount> StateFactsTable{{
    // Alabama
    {u"Heart of Dixie; Camellia State", 52237, 30, 50750, 28,
     u"Montgomery", u"We dare defend our rights",
     u"Camellia", u"Yellowhammer", u"Southern Pine", u"Alabama",
     -29236.0, 22},
    // Alaska
    {u"The Last Frontier", 615230, 1, 570374, 1,
     u"Juneau", u"North to the future",
     u"Forget-me-not", u"Willow ptarmigan", u"Sitka spruce", u"Alaska's Flag",
     21553.0, 49},
    // Arizona
    {u"Grand Canyon State", 114006, 6, 113642, 6,
     u"Phoenix", u"Ditat Deus (God enriches)",
     u"Blossom of the Saguaro cactus", u"Cactus wren", u"Paloverde", u"Arizona",
     4428.0, 48},
    // Arkansas
    {u"The Natural State; The Razorback State", 53182, 28, 52075, 27,
     u"Little Rock", u"Regnat Populus (The people rule)",
     u"Apple blossom", u"Mockingbird", u"Pine", u"Arkansas",
     -23208.0, 25},
    // California
    {u"Golden State", 158869, 3, 155973, 3,
     u"Sacramento", u"Eureka (I have found it)",
     u"Golden poppy", u"California valley quail", u"California redwood", u"I love you, California",
     -18009.0, 31},
    // Colorado
    {u"Centennial State", 104100, 8, 103729, 8,
     u"Denver", u"Nil Sine Numine (Nothing Without Providence)",
     u"Rocky Mountain columbine", u"Lark bunting", u"Colorado blue spruce", u"Where the columbines grow",
     -8551.0, 38},
    // Connecticut
    {u"Constitution State; Nutmeg State", 5544, 48, 4845, 48,
     u"Hartford", u"Qui Transtulit Sustinet (He who transplanted still sustains)",
     u"Mountain laurel", u"American robin", u"White oak", u"Yankee doodle",
     -40897.0, 5},
    // Delaware
    {u"Delaware", 2396, 49, 1955, 49,
     u"Dover", u"Libert and independence",
     u"Peach blossom", u"Blue hen chicken", u"American holly", u"Our Delaware",
     -40930.0, 1},
    // Florida
    {u"Sunshine State", 59928, 23, 53937, 26,
     u"Tallahassee", u"In God we trust",
     u"Orange blossom", u"Mockingbird", u"Sabal palmetto palm", u"Old Folks at Home",
     -20025.0, 27},
    // Georgia
    {u"Empire State of the South; Peach State", 58977, 24, 57919, 21,
     u"Atlanta", u"Wisdom, justice, and moderation",
     u"Cherokee rose", u"Brown thrasher", u"Live oak", u"Georgia on my mind",
     -40904.0, 4},
    // Hawaii
    {u"Aloha State", 6459, 47, 6423, 47,
     u"Honolulu", u"The life of the land is perpetuated in righteousness",
     u"Yellow hibiscus", u"Hawaiian goose", u"Kukui (candlenut)", u"Hawai'i Pono'i",
     21783.0, 50},
    // Idaho
    {u"Gem State", 83574, 14, 82751, 11,
     u"Boise", u"Esto Perpetua (It is perpetual)",
     u"Syringa", u"Mountain bluebird", u"White pine", u"Here we have Idaho",
     -3467.0, 43},
    // Illinois
    {u"Prairie State", 57918, 25, 55593, 24,
     u"Springfield", u"State sovereignty-national union",
     u"Native violet", u"Cardinal", u"White oak", u"Illinois",
     -29612.0, 21},
    // Indiana
    {u"Hoosier State", 36420, 38, 35870, 38,
     u"Indianapolis", u"Crossroads of America",
     u"Peony", u"Cardinal", u"Tulip poplar", u"On the banks of the Wabash, far away",
     -30334.0, 19},
    // Iowa
    {u"Hawkeye State", 56276, 26, 55875, 23,
     u"Des Moines", u"Our liberties we prize, and our rights we will maintain",
     u"Wild rose", u"Easter goldfinch", u"Oak", u"<Iowa has no song, but they do have a rock (Geode)>",
     -19360.0, 28},
    // Kansas
    {u"Sunflower State", 82282, 15, 81823, 13,
     u"Topeka", u"Ad astra per Aspera (To the stars through difficulties)",
     u"Native sunflower", u"Western meadowlark", u"Cottonwood", u"Home on the range",
     -14214.0, 34},
    // Kentucky
    {u"Bluegrass State", 40411, 37, 39732, 36,
     u"Frankfort", u"United we stand, divided we fall",
     u"Goldenrod", u"Cardinal", u"Tulip Poplar", u"My Old Kentucky Home",
     -39292.0, 15},
    // Louisiana
    {u"Pelican State", 49651, 31, 43566, 33,
     u"Baton Rouge", u"Union, justice, and confidence",
     u"Magnolia", u"Eastern brown pelican", u"Cypress", u"Give Me Louisiana",
     -32020.0, 18},
    // Maine
    {u"Pine Tree State", 33741, 39, 30865, 39,
     u"Augusta", u"Dirigo (I direct)",
     u"White pine cone and tassel", u"Chickadee", u"Eastern white pine", u"State of Maine Song",
     -29144.0, 23},
    // Maryland
    {u"Old Line State; Free State", 12297, 42, 9775, 42,
     u"Annapolis", u"Fatti Maschii, Parole Femine (Manly deeds, womanly words)",
     u"Black-eyed Susan", u"Baltimore oriole", u"White oak", u"Maryland, My Maryland",
     -40787.0, 7},
    // Massachusetts
    {u"Bay State; Old Colony", 9241, 45, 7838, 45,
     u"Boston", u"Ense Petit Placidam Sub Libertate Quietem (By the sword we seek peace, but peace only under liberty)",
     u"Mayflower", u"Chickadee", u"American Elm", u"All Hail to Massachusetts",
     -40869.0, 6},
    // Michigan
    {u"Great Lakes State; Wolverine State", 96705, 11, 56809, 22,
     u"Lansing", u"Si Quaeris Peninsulam Amoenam, Circumspice (If you seek a pleasant peninsula, look about you)",
     u"Apple blossom", u"Robin", u"White pine", u"Michigan, My Michigan",
     -22983.0, 26},
    // Minnesota
    {u"North Star State; Golden State", 86943, 12, 79617, 14,
     u"St. Paul", u"L'Etoile du Nord (The star of the north)",
     u"Pink and white lady's slipper", u"Common loon", u"Red pine", u"Hail! Minnesota",
     -15208.0, 32},
    // Mississippi
    {u"Magnolia State", 48286, 32, 46914, 31,
     u"Jackson", u"Virtute et Armis (By valor and arms)",
     u"Magnolia", u"Mockingbird", u"Magnolia", u"Go, Mississippi",
     -29970.0, 20},
    // Missouri
    {u"Show Me State", 69709, 21, 68898, 18,
     u"Jefferson City", u"Salus Populi Suprema Lex Esto (The welfare of the people shall be the supreme law)",
     u"Hawthorn", u"Bluebird", u"Dogwood", u"Missouri Waltz",
     -28631.0, 24},
    // Montana
    {u"Treasure State", 147046, 4, 145556, 4,
     u"Helena", u"Oro y Plata (Gold and silver)",
     u"Bitterroot", u"Western meadowlark", u"Ponderosa pine", u"Montana",
     -3704.0, 41},
    // Nebraska
    {u"Cornhusker State", 77358, 16, 76878, 15,
     u"Lincoln", u"Equality before the law",
     u"Goldenrod", u"Western meadowlark", u"Cottonwood", u"Beautiful Nebraska",
     -11992.0, 37},
    // Nevada
    {u"Sagebrush State; Battle Born State; Silver State", 119567, 7, 109806, 7,
     u"Carson City", u"All for our country",
     u"Sagebrush", u"Mountain bluebird", u"Single-leaf piñon and bristlecone pine", u"Home Means Nevada",
     -12843.0, 36},
    // NewHampshire
    {u"Granite State", 9283, 44, 8969, 44,
     u"Concord", u"Live free or die",
     u"Purple finch", u"White birch", u"Cottonwood", u"Old New Hampshire",
     -40733.0, 9},
    // NewJersey
    {u"Garden State", 8215, 46, 7419, 46,
     u"Trenton", u"Liberty and prosperity",
     u"Purple violet", u"Eastern goldfinch", u"Red oak", u"<New Jersey has no state song>",
     -40919.0, 3},
    // NewMexico
    {u"Land of Enchantment", 121598, 5, 121364, 5,
     u"Santa Fe", u"Crescit Eundo (It grows as it goes)",
     u"Yucca", u"Roadrunner", u"Piñon", u"O, Fair New Mexico; Asi Es Nuevo Mexico",
     4389.0, 47},
    // NewYork
    {u"Empire State", 53989, 27, 47224, 30,
     u"Albany", u"Excelsior (Ever upward)",
     u"Rose", u"Bluebird", u"Sugar Maple", u"I Love New York",
     -40698.0, 11},
    // NorthCarolina
    {u"Tar Heel State; Old North State", 52672, 29, 48718, 29,
     u"Raleigh", u"Esse Quam Videri (To be rather than to seem)",
     u"Dogwood", u"Cardinal", u"Pine", u"The Old North State",
     -40215.0, 12},
    // NorthDakota
    {u"Peace Garden State", 70704, 18, 68994, 17,
     u"Bismarck", u"Liberty and union, now and forever, one and inseparable",
     u"Wild prairie rose", u"Western meadowlark", u"American elm", u"North Dakota Hymn",
     -3710.0, 39},
    // Ohio
    {u"Buckeye State", 44828, 34, 40953, 35,
     u"Columbus", u"With God, all things are possible",
     u"Scarlet carnation", u"Cardinal", u"Buckeye", u"Beautiful Ohio",
     -35368.0, 17},
    // Oklahoma
    {u"Sooner State", 69903, 20, 68679, 19,
     u"Oklahoma City", u"Labor Omnia Vincit (Labor conquers all things)",
     u"Mistletoe", u"Scissor-tailed flycatcher", u"Redbud", u"Oklahoma!",
     2877.0, 46},
    // Oregon
    {u"Beaver State", 97132, 10, 96002, 10,
     u"Salem", u"She flies with her own wings",
     u"Oregon grape", u"Western meadowlark", u"Douglas fir", u"Oregon, My Oregon",
     -14929.0, 33},
    // Pennsylvania
    {u"Keystone State", 46058, 33, 44820, 32,
     u"Harrisburg", u"Virtue, liberty and independence",
     u"Mountain laurel", u"Roughed grouse", u"Hemlock", u"<Pennsylvania has no song>",
     -40925.0, 2},
    // RhodeIsland
    {u"Little Rhody; Ocean State", 1231, 50, 1045, 50,
     u"Providence", u"Hope",
     u"Violet", u"Rhode Island red", u"Red maple", u"Rhode Island",
     -40026.0, 13},
    // SouthCarolina
    {u"Palmetto State", 31189, 40, 30111, 40,
     u"Columbia", u"Dum Spiro Spero (While I breath, I hope)",
     u"Yellow jesamine", u"Carolina wren", u"Palmetto", u"Carolina",
     -40762.0, 8},
    // SouthDakota
    {u"Coyote State; Mount Rushmore State", 77121, 17, 75896, 16,
     u"Pierre", u"Under God, the people rule",
     u"Pasque flower", u"Chinese ring-necked pheasant", u"Black Hills spruce", u"Hail, South Dakota",
     -3710.0, 40},
    // Tennessee
    {u"Volunteer State", 42146, 36, 41219, 34,
     u"Nashville", u"Agriculture and commerce",
     u"Iris", u"Mockingbird", u"Tulip Poplar", u"The Tennessee Waltz",
     -37831.0, 16},
    // Texas
    {u"Lone Star State", 267277, 2, 261914, 2,
     u"Austin", u"Friendship",
     u"Bluebonnet", u"Mockingbird", u"Pecan", u"Texas, Our Texas",
     -19724.0, 28},
    // Utah
    {u"Beehive State", 84904, 13, 82168, 12,
     u"Salt Lake City", u"Industry",
     u"Sego lily", u"Seagull", u"Blue spruce", u"Utah, We Love Thee",
     -1456.0, 45},
    // Vermont
    {u"Green Mountain State", 9615, 43, 9249, 43,
     u"Montpelier", u"Freedom and unity",
     u"Red clover", u"Hermit thrush", u"Sugar maple", u"Hail, Vermont",
     -39747.0, 14},
    // Virginia
    {u"Old Dominion", 42326, 35, 39598, 37,
     u"Richmond", u"Sic Semper Tyrannis (Thus always to tyrants)",
     u"Dogwood", u"Cardinal", u"Dogwood", u"Carry Me Back to Old Virginia",
     -40729.0, 10},
    // Washington
    {u"Evergreen State", 70637, 19, 66581, 20,
     u"Olympia", u"Alki (By and by)",
     u"Western rhododendron", u"Willow goldfinch", u"Western hemlock", u"Washington, My Home",
     -3701.0, 42},
    // WestVirginia
    {u"Mountain State", 24231, 41, 24087, 41,
     u"Charleston", u"Montani Semper Liberi (Mountaineers are always free)",
     u"Big rhododendron", u"Cardinal", u"Sugar maple", u"The West Virginia Hills; This Is My West Virginia; West Virginia, My Home, Sweet Home",
     -13342.0, 35},
    // Wisconsin
    {u"Badger State", 65499, 22, 54314, 25,
     u"Madison", u"Forward",
     u"Wood violet", u"Robin", u"Sugar maple", u"On, Wisconsin!",
     -18842.0, 30},
    // Wyoming
    {u"Equality State; Cowboy State", 97818, 9, 97105, 9,
     u"Cheyenne", u"Equal Rights",
     u"Indian Paintbrush", u"Western Meadowlark", u"Plains Cottonwood", u"Wyoming",
     -3460.0, 44},
}};
