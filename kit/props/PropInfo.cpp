// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PropInfo.h"

std::vector<const TPropInfo *> TClassInfo::AllProperties() const
{
    std::vector<const TPropInfo *> all = parent ? parent->AllProperties() : std::vector<const TPropInfo *>{};
    for (const TPropInfo &p : properties)
        all.push_back(&p);
    return all;
}

namespace {

// Names match regardless of case, as layouts write them. Most candidates
// differ in length, which settles them without comparing characters.
template<class Info>
const Info *findNamed(const TClassInfo *c, std::vector<Info> TClassInfo::*list, const QString &name)
{
    for (; c; c = c->parent) {
        for (const Info &info : c->*list) {
            if (info.name.size() == name.size() && info.name.compare(name, Qt::CaseInsensitive) == 0)
                return &info;
        }
    }
    return nullptr;
}

} // namespace

const TPropInfo *TClassInfo::FindProperty(const QString &name) const
{
    return findNamed(this, &TClassInfo::properties, name);
}

const TMethodInfo *TClassInfo::FindMethod(const QString &name) const
{
    return findNamed(this, &TClassInfo::methods, name);
}

const TFieldInfo *TClassInfo::FindField(const QString &name) const
{
    return findNamed(this, &TClassInfo::fields, name);
}

bool TClassInfo::InheritsFrom(const TClassInfo &other) const
{
    for (const TClassInfo *c = this; c; c = c->parent) {
        if (c == &other)
            return true;
    }
    return false;
}
