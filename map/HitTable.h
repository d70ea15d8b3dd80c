// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MapGeometry.h"
#include "USState.h"

#include <array>
#include <functional>
#include <optional>
#include <span>

// A click rectangle in client pixels; all four edges are inclusive.
struct THitRect
{
    int left;
    int right;
    int top;
    int bottom;
};

// One state and the rectangles that count as a click on it.
struct THitEntry
{
    TUSState state;
    std::span<const THitRect> rects;
};

// The click rectangles in the order they are tried: Alaska, Hawaii, then
// the rest by two-letter abbreviation. The rectangles cover the states only
// roughly; where two states' rectangles overlap, the earlier entry is tried
// first. California is the one state with several rectangles.
extern const std::array<THitEntry, StateCount> HitTable;

// left <= x <= right and top <= y <= bottom.
bool Contains(const THitRect &r, int x, int y);
bool Contains(const THitEntry &entry, int x, int y);

const THitEntry &HitEntry(TUSState state);

// The state of the first entry that holds (x, y), trying only the states
// `eligible` accepts (all of them when it is empty): the state a press
// there raises when exactly those states have click handlers.
std::optional<TUSState> FirstHit(int x, int y, const std::function<bool(TUSState)> &eligible = {});

// Where a press picks the state for certain: a point of its area where its
// own rectangle is the first hit, the one nearest its first fill seed.
TMapPoint ClickPoint(TUSState state);
