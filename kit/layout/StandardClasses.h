// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

struct TClassInfo;

// The controls any layout can create by class name.
const std::vector<const TClassInfo *> &StandardClasses();
