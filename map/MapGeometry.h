// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "USState.h"

#include <array>
#include <span>

// The fixed pixel geometry of the map, in client coordinates of the map
// control (origin top-left, y downwards). Nothing here scales with the
// control's size.

struct TMapPoint
{
    int x;
    int y;
    friend constexpr bool operator==(const TMapPoint &, const TMapPoint &) = default;
};

// The map control's own size, in which every line of the map lies.
constexpr int MapWidth = 796;
constexpr int MapHeight = 508;

// Framed like Rectangle(x1, y1, x2, y2): corners (x1, y1) and (x2 - 1, y2 - 1).
struct TInsetRect
{
    int x1;
    int y1;
    int x2;
    int y2;
};

// Where a state is flood-filled from and where its label is written. All
// fills of a state come before all of its labels.
struct TStateDrawing
{
    TUSState state;
    std::span<const TMapPoint> seeds;
    std::span<const TMapPoint> labels;
};

// Coast and border of the 48 contiguous states, drawn 2 pixels wide; the
// last point repeats the first.
extern const std::array<TMapPoint, 177> MapOutline;

// The stand-ins for Alaska, then Hawaii, framed 2 pixels wide.
extern const std::array<TInsetRect, 2> MapInsets;

// The 1-pixel borders between neighbouring states, in drawing order; each is
// an open polyline.
extern const std::array<std::span<const TMapPoint>, 48> MapBorders;

// Seeds and labels of every state, in paint order: the order of the map's
// colour fields, with Connecticut and Rhode Island moved up after Alabama.
extern const std::array<TStateDrawing, StateCount> StatePaintOrder;

// The seeds and labels of one state.
const TStateDrawing &StateDrawing(TUSState state);
