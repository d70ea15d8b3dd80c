#pragma once

#include "USState.h"

#include <array>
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
