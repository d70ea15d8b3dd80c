// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A value of an enumeration beside the name a layout writes it by. Each
// published enumeration keeps a table of these under its declaration, which
// both reading and writing a layout go by.
template<class E>
struct TEnumName
{
    E value;
    const char *name;
};
