// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class TControl;

// Stores a component and its children as a layout, the mirror of
// TLayoutReader: each published property in its class's published order,
// written only when its storage rule says so.
class TLayoutWriter
{
public:
    static QString Write(const TControl &component);
};
