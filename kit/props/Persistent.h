// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PropInfo.h"

// Anything with published properties: a control, or a part of one such as its font.
class TPersistent
{
public:
    virtual ~TPersistent() = default;
    virtual const TClassInfo &ClassInfo() const = 0;
};

// Declares the class's published table; define StaticClassInfo() in the .cpp.
#define PELMORA_PUBLISHED                        \
public:                                          \
    static const TClassInfo &StaticClassInfo();  \
    const TClassInfo &ClassInfo() const override \
    {                                            \
        return StaticClassInfo();                \
    }
