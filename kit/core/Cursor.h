// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EnumNames.h"

// A mouse cursor as the layouts number it.
using TCursor = int;

// The cursors a layout writes by name; any other is written as its number.
#define PELMORA_CURSORS(X) X(crDefault, 0) X(crArrow, -2) X(crHandPoint, -21)
#define PELMORA_CURSOR_CONSTANT(name, value) constexpr TCursor name = value;
PELMORA_CURSORS(PELMORA_CURSOR_CONSTANT)
#undef PELMORA_CURSOR_CONSTANT
inline constexpr TEnumName<TCursor> CursorNames[] = {PELMORA_CURSORS(PELMORA_ENUM_NAME_VALUE)};
