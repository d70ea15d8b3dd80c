// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HitTable.h"

#include "StateRows.h"

#include <algorithm>

using enum TUSState;

namespace {

// One rectangle per row, as left, right, top, bottom; consecutive rows of
// one state make one entry.
struct THitRow
{
    TUSState state;
    THitRect rect;
};

// clang-format off
constexpr THitRow HitRows[] = {
    {Alaska, {10, 150, 390, 438}},            // 1
    {Hawaii, {10, 150, 450, 500}},            // 2
    {Alabama, {529, 571, 323, 393}},          // 3
    {Arkansas, {441, 482, 299, 360}},         // 4
    {Arizona, {136, 202, 281, 361}},          // 5
    {California, {15, 66, 213, 258}},         // 6a
    {California, {19, 64, 144, 187}},         // 6b
    {California, {22, 85, 249, 297}},         // 6c
    {California, {30, 109, 288, 345}},        // 6d
    {Colorado, {221, 315, 210, 279}},         // 7
    {Connecticut, {712, 733, 152, 162}},      // 8
    {Delaware, {695, 706, 210, 222}},         // 9
    {Florida, {585, 672, 398, 494}},          // 10
    {Georgia, {571, 622, 335, 388}},          // 11
    {Iowa, {412, 465, 170, 218}},             // 12
    {Idaho, {133, 173, 103, 146}},            // 13
    {Illinois, {485, 525, 187, 257}},         // 14
    {Indiana, {525, 562, 195, 248}},          // 15
    {Kansas, {320, 417, 238, 282}},           // 16
    {Kentucky, {545, 592, 262, 282}},         // 17
    {Louisiana, {446, 479, 366, 428}},        // 18
    {Massachusetts, {727, 750, 132, 144}},    // 19
    {Maryland, {671, 697, 207, 231}},         // 20
    {Maine, {732, 770, 30, 84}},              // 21
    {Michigan, {518, 576, 102, 184}},         // 22
    {Minnesota, {399, 448, 79, 165}},         // 23
    {Missouri, {425, 473, 225, 297}},         // 24
    {Mississippi, {495, 528, 325, 398}},      // 25
    {Montana, {210, 299, 62, 123}},           // 26
    {NorthCarolina, {627, 688, 281, 308}},    // 27
    {NorthDakota, {305, 392, 70, 116}},       // 28
    {Nebraska, {321, 400, 186, 224}},         // 29
    {NewHampshire, {721, 736, 101, 129}},     // 30
    {NewJersey, {698, 713, 175, 202}},        // 31
    {NewMexico, {210, 293, 287, 379}},        // 32
    {Nevada, {84, 146, 173, 226}},            // 33
    {NewYork, {667, 701, 123, 160}},          // 34
    {Ohio, {562, 614, 192, 231}},             // 35
    {Oklahoma, {347, 428, 291, 343}},         // 36
    {Oregon, {38, 120, 85, 142}},             // 37
    {Pennsylvania, {624, 687, 176, 203}},     // 38
    {RhodeIsland, {735, 743, 146, 159}},      // 39
    {SouthCarolina, {627, 663, 317, 343}},    // 40
    {SouthDakota, {300, 396, 120, 176}},      // 41
    {Tennessee, {523, 579, 291, 316}},        // 42
    {Texas, {297, 434, 353, 424}},            // 43
    {Utah, {151, 212, 204, 262}},             // 44
    {Virginia, {654, 708, 237, 263}},         // 45
    {Vermont, {704, 719, 95, 136}},           // 46
    {Washington, {55, 137, 29, 74}},          // 47
    {Wisconsin, {467, 510, 123, 174}},        // 48
    {WestVirginia, {618, 645, 225, 248}},     // 49
    {Wyoming, {205, 292, 132, 189}},          // 50
};
// clang-format on

constexpr auto HitRects = RowColumn(HitRows, &THitRow::rect);

constexpr std::array<THitEntry, StateCount> Entries = GroupStateRows<THitEntry, StateCount>(
    HitRows, [](std::size_t first, std::size_t count) {
        return THitEntry{HitRows[first].state, std::span(HitRects).subspan(first, count)};
    });
static_assert(NamesEveryStateOnce(Entries, &THitEntry::state));

} // namespace

constinit const std::array<THitEntry, StateCount> HitTable = Entries;

bool Contains(const THitRect &r, int x, int y)
{
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

bool Contains(const THitEntry &entry, int x, int y)
{
    return std::any_of(entry.rects.begin(), entry.rects.end(), [x, y](const THitRect &r) { return Contains(r, x, y); });
}

const THitEntry &HitEntry(TUSState state)
{
    return *std::find_if(HitTable.begin(), HitTable.end(), [state](const THitEntry &e) { return e.state == state; });
}

std::optional<TUSState> FirstHit(int x, int y, const std::function<bool(TUSState)> &eligible)
{
    for (const THitEntry &entry : HitTable) {
        if ((!eligible || eligible(entry.state)) && Contains(entry, x, y))
            return entry.state;
    }
    return std::nullopt;
}

TMapPoint ClickPoint(TUSState state)
{
    // The seed lies in the state's area, and for all but one state it is
    // also where the state's rectangle is hit first. For that one the
    // nearest such point still lies in the area (tst_mapaccessible checks
    // every state).
    const TMapPoint seed = StateDrawing(state).seeds.front();
    if (FirstHit(seed.x, seed.y) == state)
        return seed;
    std::optional<TMapPoint> nearest;
    const auto distance = [seed](TMapPoint p) {
        return (p.x - seed.x) * (p.x - seed.x) + (p.y - seed.y) * (p.y - seed.y);
    };
    for (const THitRect &r : HitEntry(state).rects) {
        for (int y = r.top; y <= r.bottom; ++y) {
            for (int x = r.left; x <= r.right; ++x) {
                if ((!nearest || distance({x, y}) < distance(*nearest)) && FirstHit(x, y) == state)
                    nearest = TMapPoint{x, y};
            }
        }
    }
    // The seed itself where no point of the rectangles hits the state (none such).
    return nearest.value_or(seed);
}
