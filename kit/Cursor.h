// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EnumNames.h"

// A mouse cursor as the layouts number it.
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crHandPoint = -21;

// The cursors a layout writes by name; any other is written as its number.
inline constexpr TEnumName<TCursor> CursorNames[] = {
    {crDefault, "crDefault"},
    {crArrow, "crArrow"},
    {crHandPoint, "crHandPoint"},
};
