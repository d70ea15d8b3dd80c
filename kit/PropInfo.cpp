/*
 * Looks things up along a chain of class records, from the class asked up through its parent
 * pointers to the root. Names are compared without regard to case and the first match wins, so a
 * derived class's entry hides an ancestor's of the same name. A null result means that no class in
 * the chain has it.
 */
#include "PropInfo.h"

std::vector<const TPropInfo *> TClassInfo::AllProperties() const
{
    // Ancestors' properties come first. A name declared again lower down is listed twice, although
    // FindProperty would find just the derived one.
    std::vector<const TPropInfo *> all = parent ? parent->AllProperties() : std::vector<const TPropInfo *>{};
    for (const TPropInfo &p : properties)
        all.push_back(&p);
    return all;
}

const TPropInfo *TClassInfo::FindProperty(const QString &name) const
{
    for (const TClassInfo *c = this; c; c = c->parent) {
        for (const TPropInfo &p : c->properties) {
            if (p.name.compare(name, Qt::CaseInsensitive) == 0)
                return &p;
        }
    }
    return nullptr;
}

const TMethodInfo *TClassInfo::FindMethod(const QString &name) const
{
    for (const TClassInfo *c = this; c; c = c->parent) {
        for (const TMethodInfo &m : c->methods) {
            if (m.name.compare(name, Qt::CaseInsensitive) == 0)
                return &m;
        }
    }
    return nullptr;
}

const TFieldInfo *TClassInfo::FindField(const QString &name) const
{
    for (const TClassInfo *c = this; c; c = c->parent) {
        for (const TFieldInfo &f : c->fields) {
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                return &f;
        }
    }
    return nullptr;
}

bool TClassInfo::InheritsFrom(const TClassInfo &other) const
{
    for (const TClassInfo *c = this; c; c = c->parent) {
        // Compares addresses, so each class must have a single info object. A class counts as
        // inheriting from itself.
        if (c == &other)
            return true;
    }
    return false;
}
