// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// While this holds a value, even 0, the real screen is not asked. It is read on each call, so a
// change takes effect at once.
std::optional<int> depthOverride;
}

int ScreenColorDepth()
{
    if (depthOverride)
        return *depthOverride;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

void SetScreenColorDepthOverride(std::optional<int> depth)
{
    depthOverride = depth;
}
