// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MapGeometry.h"

#include "StateRows.h"

#include <algorithm>

using enum TUSState;

// Clockwise from the north-western corner: the northern border and the Great
// Lakes shores, New England, the Atlantic coast round Florida, the Gulf coast
// and the southern border, then north along the Pacific coast.
// clang-format off
const std::array<TMapPoint, 177> MapOutline{{
    {83, 11}, {162, 34}, {192, 44}, {304, 61}, {352, 64}, {416, 65}, // 1-6
    {432, 72}, {464, 75}, {483, 80}, {472, 87}, {453, 108}, {470, 102}, // 7-12
    {469, 108}, {472, 106}, {477, 108}, {496, 96}, {503, 87}, {509, 87}, // 13-18
    {501, 93}, {501, 99}, {505, 98}, {514, 101}, {531, 99}, {544, 96}, // 19-24
    {544, 100}, {560, 109}, {549, 112}, {544, 109}, {539, 112}, {529, 115}, // 25-30
    {515, 131}, {511, 145}, {518, 135}, {523, 125}, {519, 138}, {517, 168}, // 31-36
    {519, 184}, {525, 195}, {535, 190}, {535, 187}, {540, 176}, {538, 164}, // 37-42
    {532, 152}, {534, 144}, {538, 132}, {542, 126}, {544, 128}, {547, 121}, // 43-48
    {550, 115}, {568, 120}, {570, 125}, {568, 125}, {570, 131}, {573, 140}, // 49-54
    {568, 144}, {565, 152}, {569, 153}, {570, 150}, {577, 143}, {573, 161}, // 55-60
    {573, 165}, {570, 164}, {578, 188}, {592, 190}, {608, 185}, {611, 179}, // 61-66
    {627, 167}, {638, 154}, {634, 146}, {644, 142}, {653, 144}, {660, 139}, // 67-72
    {659, 136}, {672, 112}, {684, 99}, {720, 89}, {720, 85}, {727, 77}, // 73-78
    {726, 73}, {730, 71}, {729, 51}, {734, 32}, {738, 35}, {742, 33}, // 79-84
    {743, 30}, {755, 34}, {762, 59}, {768, 60}, {778, 70}, {758, 87}, // 85-90
    {755, 98}, {752, 101}, {746, 99}, {743, 108}, {745, 108}, {742, 124}, // 91-96
    {745, 129}, {755, 144}, {758, 140}, {761, 144}, {755, 147}, {752, 146}, // 97-102
    {746, 151}, {737, 160}, {736, 159}, {715, 174}, {736, 164}, {714, 184}, // 103-108
    {714, 200}, {707, 226}, {710, 281}, {704, 302}, {690, 305}, {683, 320}, // 109-114
    {674, 324}, {665, 342}, {643, 367}, {638, 391}, {672, 464}, {671, 485}, // 115-120
    {669, 497}, {656, 496}, {644, 483}, {633, 466}, {624, 448}, {623, 430}, // 121-126
    {600, 410}, {579, 418}, {560, 407}, {536, 411}, {534, 402}, {532, 409}, // 127-132
    {515, 420}, {520, 434}, {495, 437}, {444, 425}, {386, 470}, {386, 499}, // 133-138
    {355, 485}, {349, 467}, {336, 451}, {320, 424}, {301, 421}, {290, 437}, // 139-144
    {268, 423}, {264, 408}, {239, 380}, {211, 379}, {210, 386}, {168, 381}, // 145-150
    {112, 350}, {113, 347}, {76, 341}, {71, 320}, {62, 315}, {48, 298}, // 151-156
    {31, 291}, {32, 274}, {22, 248}, {25, 243}, {18, 230}, {9, 196}, // 157-162
    {11, 180}, {8, 164}, {19, 146}, {19, 140}, {20, 134}, {19, 128}, // 163-168
    {21, 115}, {26, 108}, {49, 59}, {57, 64}, {49, 52}, {55, 15}, // 169-174
    {82, 31}, {84, 16}, {83, 11}, // 175-177
}};

const std::array<TInsetRect, 2> MapInsets{{
    {10, 390, 150, 440}, // Alaska
    {10, 450, 150, 500}, // Hawaii
}};

namespace {

// Each border is named by the pairs of states its stretches separate, from
// its first point on.

// Washington-Idaho, Washington-Oregon
constexpr TMapPoint Border1[] = {
    {147, 32}, {136, 88}, {110, 81}, {108, 82}, {104, 80}, {80, 80},
    {72, 76}, {55, 63},
};

// Oregon-Idaho, Oregon-Nevada, Oregon-California
constexpr TMapPoint Border2[] = {
    {136, 88}, {131, 109}, {125, 118}, {129, 121}, {124, 130}, {115, 162},
    {19, 134},
};

// California-Nevada, California-Arizona
constexpr TMapPoint Border3[] = {
    {75, 152}, {62, 210}, {122, 302}, {126, 316}, {122, 323}, {115, 339},
    {116, 346}, {113, 350},
};

// Nevada-Idaho, Nevada-Utah, Nevada-Arizona
constexpr TMapPoint Border4[] = {
    {116, 163}, {156, 172}, {135, 282}, {126, 281}, {122, 300},
};

// Arizona-Utah, Arizona-New Mexico
constexpr TMapPoint Border5[] = {
    {138, 266}, {211, 277}, {199, 385},
};

// Utah-Idaho, Utah-Wyoming, Utah-Colorado
constexpr TMapPoint Border6[] = {
    {156, 172}, {197, 179}, {195, 197}, {221, 202}, {211, 277},
};

// Idaho-Montana, Idaho-Wyoming
constexpr TMapPoint Border7[] = {
    {161, 34}, {156, 55}, {160, 60}, {169, 85}, {164, 100}, {173, 105},
    {176, 120}, {184, 128}, {197, 128}, {200, 125}, {205, 133}, {197, 180},
};

// Montana-North Dakota, Montana-South Dakota, Montana-Wyoming
constexpr TMapPoint Border8[] = {
    {305, 62}, {299, 135}, {206, 122}, {205, 131},
};

// Wyoming-South Dakota, Wyoming-Nebraska, Wyoming-Colorado
constexpr TMapPoint Border9[] = {
    {299, 135}, {291, 210}, {221, 202},
};

// Colorado-Nebraska, Colorado-Kansas, Colorado-Oklahoma, Colorado-New Mexico
constexpr TMapPoint Border10[] = {
    {291, 210}, {320, 212}, {315, 288}, {211, 277},
};

// New Mexico-Oklahoma, New Mexico-Texas
constexpr TMapPoint Border11[] = {
    {302, 288}, {301, 294}, {302, 295}, {294, 380}, {239, 375}, {238, 379},
};

// Texas-Oklahoma, Texas-Arkansas, Texas-Louisiana
constexpr TMapPoint Border12[] = {
    {301, 294}, {346, 298}, {345, 336}, {371, 343}, {401, 352}, {421, 346},
    {437, 353}, {438, 384}, {448, 401}, {442, 426},
};

// North Dakota-Minnesota, North Dakota-South Dakota
constexpr TMapPoint Border13[] = {
    {391, 64}, {398, 121}, {301, 115},
};

// South Dakota-Minnesota, South Dakota-Iowa, South Dakota-Nebraska
constexpr TMapPoint Border14[] = {
    {398, 121}, {398, 125}, {395, 130}, {400, 135}, {400, 188}, {390, 181},
    {379, 180}, {371, 176}, {295, 173},
};

// Nebraska-Iowa, Nebraska-Missouri, Nebraska-Kansas
constexpr TMapPoint Border15[] = {
    {400, 188}, {415, 234}, {319, 230},
};

// Kansas-Missouri, Kansas-Oklahoma
constexpr TMapPoint Border16[] = {
    {415, 234}, {420, 237}, {426, 250}, {428, 291}, {315, 288},
};

// Oklahoma-Missouri, Oklahoma-Arkansas
constexpr TMapPoint Border17[] = {
    {428, 289}, {432, 324}, {430, 351},
};

// Minnesota-Iowa, Minnesota-Wisconsin
constexpr TMapPoint Border18[] = {
    {400, 167}, {468, 164}, {467, 157}, {448, 144}, {448, 128}, {452, 118},
    {452, 108},
};

// Wisconsin-Iowa, Wisconsin-Illinois
constexpr TMapPoint Border19[] = {
    {468, 164}, {470, 167}, {472, 177}, {480, 183}, {518, 179},
};

// Iowa-Illinois, Iowa-Missouri
constexpr TMapPoint Border20[] = {
    {480, 183}, {485, 192}, {483, 200}, {474, 203}, {473, 218}, {470, 224},
    {464, 220}, {410, 222},
};

// Missouri-Illinois, Missouri-Kentucky, Missouri-Tennessee, Missouri-Arkansas
constexpr TMapPoint Border21[] = {
    {470, 224}, {471, 236}, {480, 243}, {490, 252}, {489, 263}, {500, 275},
    {509, 290}, {503, 296}, {501, 304}, {496, 304}, {493, 297}, {428, 299},
};

// Arkansas-Tennessee, Arkansas-Mississippi, Arkansas-Louisiana
constexpr TMapPoint Border22[] = {
    {501, 304}, {496, 320}, {483, 352}, {484, 359}, {483, 363}, {437, 364},
};

// Louisiana-Mississippi
constexpr TMapPoint Border23[] = {
    {483, 363}, {486, 375}, {480, 390}, {479, 401}, {507, 400}, {508, 401},
    {506, 403}, {515, 420},
};

// Illinois-Indiana, Illinois-Kentucky
constexpr TMapPoint Border24[] = {
    {524, 196}, {528, 250}, {522, 268}, {516, 283}, {510, 282}, {506, 285},
};

// Michigan (upper peninsula)-Wisconsin
constexpr TMapPoint Border25[] = {
    {479, 108}, {480, 112}, {496, 114}, {508, 116}, {515, 131},
};

// Michigan (lower peninsula)-Indiana, Michigan-Ohio
constexpr TMapPoint Border26[] = {
    {535, 192}, {579, 187},
};

// Indiana-Ohio, Indiana-Kentucky
constexpr TMapPoint Border27[] = {
    {561, 190}, {566, 244}, {553, 261}, {546, 260}, {544, 263}, {536, 266},
    {530, 265}, {522, 269},
};

// Kentucky-Ohio, Kentucky-West Virginia, Kentucky-Virginia, Kentucky-Tennessee
constexpr TMapPoint Border28[] = {
    {567, 240}, {583, 244}, {595, 241}, {610, 263}, {599, 279}, {591, 283},
    {526, 291}, {504, 294},
};

// Tennessee-Virginia, Tennessee-North Carolina, Tennessee-Georgia, Tennessee-Alabama, Tennessee-Mississippi
constexpr TMapPoint Border29[] = {
    {591, 283}, {618, 281}, {616, 288}, {585, 315}, {495, 323},
};

// Alabama-Mississippi
constexpr TMapPoint Border30[] = {
    {528, 321}, {529, 410},
};

// Alabama-Georgia, Alabama-Florida
constexpr TMapPoint Border31[] = {
    {566, 318}, {580, 368}, {579, 378}, {582, 393}, {540, 397}, {546, 409},
};

// Florida-Georgia
constexpr TMapPoint Border32[] = {
    {582, 393}, {585, 397}, {627, 395}, {630, 398}, {630, 391}, {638, 393},
};

// Georgia-North Carolina, Georgia-South Carolina
constexpr TMapPoint Border33[] = {
    {583, 315}, {605, 314}, {601, 320}, {635, 350}, {645, 365},
};

// North Carolina-South Carolina
constexpr TMapPoint Border34[] = {
    {605, 313}, {608, 312}, {610, 310}, {633, 307}, {640, 310}, {656, 309},
    {675, 323},
};

// North Carolina-Virginia
constexpr TMapPoint Border35[] = {
    {618, 281}, {709, 264},
};

// Ohio-Pennsylvania, Ohio-West Virginia
constexpr TMapPoint Border36[] = {
    {618, 174}, {624, 205}, {622, 221}, {604, 245}, {598, 245},
};

// New York-Pennsylvania, New York-New Jersey
constexpr TMapPoint Border37[] = {
    {627, 170}, {630, 173}, {688, 160}, {695, 168}, {712, 176}, {713, 183},
};

// New York-Vermont, New York-Massachusetts, New York-Connecticut
constexpr TMapPoint Border38[] = {
    {698, 96}, {707, 122}, {715, 172},
};

// Vermont-New Hampshire, Vermont-Massachusetts
constexpr TMapPoint Border39[] = {
    {721, 89}, {723, 99}, {720, 102}, {719, 136}, {710, 137},
};

// New Hampshire-Maine, New Hampshire-Massachusetts
constexpr TMapPoint Border40[] = {
    {725, 80}, {742, 121}, {736, 130}, {719, 135},
};

// Massachusetts-Connecticut, Massachusetts-Rhode Island
constexpr TMapPoint Border41[] = {
    {713, 151}, {739, 144}, {746, 151},
};

// Connecticut-Rhode Island
constexpr TMapPoint Border42[] = {
    {734, 145}, {738, 160},
};

// New Jersey-Pennsylvania, New Jersey-Delaware
constexpr TMapPoint Border43[] = {
    {695, 168}, {702, 196}, {696, 202}, {710, 214},
};

// Pennsylvania-West Virginia, Pennsylvania-Maryland
constexpr TMapPoint Border44[] = {
    {627, 215}, {696, 202},
};

// Pennsylvania-West Virginia
constexpr TMapPoint Border45[] = {
    {627, 215}, {625, 207},
};

// Maryland-West Virginia, Maryland-Virginia
constexpr TMapPoint Border46[] = {
    {641, 212}, {644, 224}, {666, 213}, {676, 232}, {709, 236},
};

// Delaware-Maryland
constexpr TMapPoint Border47[] = {
    {692, 203}, {699, 226}, {707, 224},
};

// Virginia-West Virginia
constexpr TMapPoint Border48[] = {
    {667, 216}, {639, 257}, {615, 270}, {609, 263},
};

// One fill and one label per row; consecutive rows of one state make its
// drawing. Michigan has two rows, one per peninsula fill: the lower peninsula is filled first, the upper one labelled first.
struct TDrawingRow
{
    TUSState state;
    TMapPoint seed;
    TMapPoint label;
};

constexpr TDrawingRow DrawingRows[] = {
    {Alabama, {546, 354}, {546, 354}},
    {Connecticut, {718, 153}, {738, 161}},
    {RhodeIsland, {737, 148}, {751, 148}},
    {Alaska, {76, 410}, {76, 410}},
    {Arkansas, {457, 325}, {457, 325}},
    {Arizona, {165, 317}, {169, 313}},
    {California, {36, 231}, {40, 219}},
    {Colorado, {264, 240}, {256, 240}},
    {Delaware, {696, 212}, {712, 212}},
    {Florida, {644, 462}, {636, 442}},
    {Georgia, {592, 357}, {594, 355}},
    {Hawaii, {76, 471}, {76, 471}},
    {Iowa, {434, 190}, {434, 190}},
    {Idaho, {149, 120}, {149, 100}},
    {Illinois, {501, 218}, {501, 218}},
    {Indiana, {539, 217}, {539, 217}},
    {Kansas, {364, 256}, {372, 256}},
    {Kentucky, {564, 268}, {564, 264}},
    {Louisiana, {458, 393}, {458, 393}},
    {Massachusetts, {715, 140}, {754, 125}},
    {Maryland, {680, 215}, {673, 209}},
    {Maine, {747, 53}, {739, 57}},
    {Michigan, {543, 139}, {511, 103}},
    {Michigan, {511, 103}, {547, 143}},
    {Minnesota, {419, 118}, {419, 118}},
    {Missouri, {445, 257}, {445, 257}},
    {Mississippi, {507, 357}, {499, 357}},
    {Montana, {250, 88}, {242, 88}},
    {NorthCarolina, {653, 290}, {653, 290}},
    {NorthDakota, {344, 89}, {340, 89}},
    {Nebraska, {356, 201}, {352, 201}},
    {NewHampshire, {724, 111}, {748, 113}},
    {NewJersey, {701, 184}, {717, 184}},
    {NewMexico, {247, 329}, {239, 329}},
    {Nevada, {111, 195}, {111, 195}},
    {NewYork, {680, 137}, {682, 139}},
    {Ohio, {584, 207}, {584, 207}},
    {Oklahoma, {383, 313}, {375, 309}},
    {Oregon, {75, 109}, {75, 109}},
    {Pennsylvania, {651, 185}, {651, 183}},
    {SouthCarolina, {641, 326}, {641, 326}},
    {SouthDakota, {344, 144}, {344, 144}},
    {Tennessee, {547, 299}, {547, 299}},
    {Texas, {361, 384}, {361, 384}},
    {Utah, {177, 229}, {183, 221}},
    {Virginia, {677, 246}, {671, 240}},
    {Vermont, {707, 111}, {699, 74}},
    {Washington, {92, 47}, {92, 47}},
    {Wisconsin, {484, 144}, {484, 144}},
    {WestVirginia, {627, 232}, {623, 232}},
    {Wyoming, {244, 156}, {238, 152}},
};

constexpr auto SeedPoints = RowColumn(DrawingRows, &TDrawingRow::seed);
constexpr auto LabelPoints = RowColumn(DrawingRows, &TDrawingRow::label);

constexpr std::array<TStateDrawing, StateCount> Drawings = GroupStateRows<TStateDrawing, StateCount>(
    DrawingRows, [](std::size_t first, std::size_t count) {
        return TStateDrawing{DrawingRows[first].state, std::span(SeedPoints).subspan(first, count),
                             std::span(LabelPoints).subspan(first, count)};
    });
static_assert(NamesEveryStateOnce(Drawings, &TStateDrawing::state));

} // namespace

const std::array<std::span<const TMapPoint>, 48> MapBorders{{
    Border1, Border2, Border3, Border4, Border5, Border6, Border7, Border8,
    Border9, Border10, Border11, Border12, Border13, Border14, Border15, Border16,
    Border17, Border18, Border19, Border20, Border21, Border22, Border23, Border24,
    Border25, Border26, Border27, Border28, Border29, Border30, Border31, Border32,
    Border33, Border34, Border35, Border36, Border37, Border38, Border39, Border40,
    Border41, Border42, Border43, Border44, Border45, Border46, Border47, Border48,
}};
// clang-format on

constinit const std::array<TStateDrawing, StateCount> StatePaintOrder = Drawings;

const TStateDrawing &StateDrawing(TUSState state)
{
    return *std::find_if(StatePaintOrder.begin(), StatePaintOrder.end(),
                         [state](const TStateDrawing &d) { return d.state == state; });
}
