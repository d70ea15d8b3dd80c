// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "USState.h"

#include <QString>

// "NewHampshire": the state's key, as messages and tables in the tests name it.
inline QString keyOf(TUSState state)
{
    return StateInfo(state).key.toString();
}
