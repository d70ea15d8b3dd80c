// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "USState.h"

#include <QList>
#include <QPointF>

#include <array>
#include <bitset>
#include <optional>

class TStateAreas;

enum class TMapDirection { Up, Right, Down, Left };

// Which states border which on the map we draw, and where each state's
// centre lies, worked out from the map's own lines (TStateAreas at ratio 1):
// what lets keys and learners move from a state to the states around it.
class TStateNeighbours
{
public:
    // Two states border when their areas face each other across a border
    // line along at least this many of its pixels: where lines only cross
    // (Four Corners) the areas touch at a point, one pixel or none.
    static constexpr int MinContact = 3;

    explicit TStateNeighbours(const TStateAreas &areas);

    // The map's neighbours, worked out the first time anyone asks (a few
    // milliseconds): nothing at start-up pays for them.
    static const TStateNeighbours &Map();

    bool Border(TUSState a, TUSState b) const { return m_borders[std::size_t(a)][std::size_t(b)]; }
    // The states bordering this one, in alphabetical order.
    QList<TUSState> Of(TUSState state) const;

    // The centroid of the state's area, both of Michigan's peninsulas
    // together, in logical map pixels: the one centre that directions and
    // distances between states are measured from.
    QPointF Centre(TUSState state) const { return m_centres[std::size_t(state)]; }

    // Where an arrow leads from a state: of the bordering states whose
    // centre lies within 45 degrees of the direction, the one most nearly in
    // it; with none, the nearest state of any in that cone (the insets, a
    // coast's small states); with none at all, nothing.
    std::optional<TUSState> Toward(TUSState from, TMapDirection direction) const;

private:
    std::array<std::bitset<StateCount>, StateCount> m_borders{};
    std::array<QPointF, StateCount> m_centres{};
};
