// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// The colour depth of the screen in bits per pixel: bits per pixel times
// colour planes where a platform counts planes; Qt reports the product as
// one depth. 0 when there is no screen.
int ScreenColorDepth();

// Lets tests pretend a screen depth; std::nullopt goes back to the real one.
void SetScreenColorDepthOverride(std::optional<int> depth);
