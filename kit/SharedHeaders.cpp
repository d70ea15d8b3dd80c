// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The library that compiles the shared headers (SharedHeaders.h) for the
// others; it holds no code.
#include "SharedHeaders.h"
