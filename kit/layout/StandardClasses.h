// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <span>

struct TClassInfo;

// A control any layout can create by class name. Its class information is
// built the first time a layout names it, so a program pays at start-up only
// for the controls its first window has.
struct TStandardClass
{
    QStringView name;
    const TClassInfo &(*info)();
};

std::span<const TStandardClass> StandardClasses();

// The standard control named so, in any case; null if there is none.
const TClassInfo *FindStandardClass(QStringView name);
