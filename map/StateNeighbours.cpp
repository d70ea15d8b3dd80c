// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StateNeighbours.h"

#include "StateAreas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Two states by ordinal, the smaller first.
using TPair = std::pair<std::size_t, std::size_t>;

std::optional<TPair> pairOf(std::optional<TUSState> a, std::optional<TUSState> b)
{
    if (!a || !b || *a == *b)
        return std::nullopt;
    return TPair(std::size_t(std::min(*a, *b)), std::size_t(std::max(*a, *b)));
}

} // namespace

TStateNeighbours::TStateNeighbours(const TStateAreas &areas)
{
    // A pixel off every area with one state's pixel on one side and
    // another's on the other side, across or down: a pixel of the line
    // between them.
    std::array<std::array<int, StateCount>, StateCount> contact{};
    const QSize size = areas.Size();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (areas.At(x, y))
                continue;
            const std::optional<TPair> across = pairOf(areas.At(x - 1, y), areas.At(x + 1, y));
            const std::optional<TPair> down = pairOf(areas.At(x, y - 1), areas.At(x, y + 1));
            if (across)
                ++contact[across->first][across->second];
            // Once only where the pixel parts the same two states both ways.
            if (down && down != across)
                ++contact[down->first][down->second];
        }
    }
    for (std::size_t a = 0; a < std::size_t(StateCount); ++a) {
        for (std::size_t b = a + 1; b < std::size_t(StateCount); ++b) {
            const bool border = contact[a][b] >= MinContact;
            m_borders[a][b] = border;
            m_borders[b][a] = border;
        }
        m_centres[a] = areas.Centroid(TUSState(a)) / areas.Ratio();
    }
}

const TStateNeighbours &TStateNeighbours::Map()
{
    static const TStateNeighbours neighbours{TStateAreas(1)};
    return neighbours;
}

QList<TUSState> TStateNeighbours::Of(TUSState state) const
{
    QList<TUSState> states;
    for (const TUSStateInfo &info : USStates) {
        if (Border(state, info.state))
            states << info.state;
    }
    return states;
}

std::optional<TUSState> TStateNeighbours::Toward(TUSState from, TMapDirection direction) const
{
    static constexpr QPointF Unit[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}; // y grows downwards
    const QPointF unit = Unit[int(direction)];
    std::optional<TUSState> nearestBorder, nearest;
    qreal bestCosine = -1;
    qreal bestDistance = std::numeric_limits<qreal>::max();
    for (const TUSStateInfo &info : USStates) {
        if (info.state == from)
            continue;
        const QPointF offset = Centre(info.state) - Centre(from);
        const qreal distance = std::hypot(offset.x(), offset.y());
        const qreal cosine = QPointF::dotProduct(offset, unit) / distance;
        if (cosine < 1 / std::numbers::sqrt2) // more than 45 degrees off
            continue;
        if (Border(from, info.state) && cosine > bestCosine) {
            bestCosine = cosine;
            nearestBorder = info.state;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            nearest = info.state;
        }
    }
    return nearestBorder ? nearestBorder : nearest;
}
