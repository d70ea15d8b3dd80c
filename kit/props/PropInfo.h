// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LayoutValue.h"
#include "NotifyEvent.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class TPersistent;
class TControl;
class QWidget;

enum class TPropType { Integer, Boolean, String, Color, Enum, Set, Cursor, Event, Object, Reference };

// One published property: how to read it, write it and whether a layout stores it.
// Values travel as TLayoutValue; events as TNotifyEvent; an Object property
// (a font) is a nested persistent whose own properties are written "Font.Name".
struct TPropInfo
{
    QString name;
    TPropType type = TPropType::Integer;
    std::function<TLayoutValue(const TPersistent &)> get = {};
    std::function<void(TPersistent &, const TLayoutValue &)> set = {};
    std::function<bool(const TPersistent &)> stored = {};
    std::function<TNotifyEvent(const TPersistent &)> getEvent = {};
    std::function<void(TPersistent &, const TNotifyEvent &)> setEvent = {};
    std::function<TPersistent *(TPersistent &)> object = {};
    std::function<TObject *(const TPersistent &)> getReference = {};
    std::function<void(TPersistent &, TObject *)> setReference = {};
};

// A published handler of a form, found by name when a layout binds an event.
struct TMethodInfo
{
    QString name;
    std::function<void(TPersistent &self, TObject *sender)> code;
};

// A published field of a form, set to the component of the same name when
// the form's layout creates it.
struct TFieldInfo
{
    QString name;
    std::function<bool(TPersistent &self, TControl *component)> bind; // false: wrong class
};

struct TClassInfo
{
    QString name;
    const TClassInfo *parent = nullptr;
    std::vector<TPropInfo> properties = {};                 // this class's own, in published order
    std::function<TControl *(QWidget *parent)> create = {}; // empty for classes a layout cannot create
    std::vector<TMethodInfo> methods = {};
    std::vector<TFieldInfo> fields = {};
    std::vector<const TClassInfo *> uses = {}; // classes beyond the kit's own that this form's layout creates

    // Inherited properties first, then the class's own.
    std::vector<const TPropInfo *> AllProperties() const;
    const TPropInfo *FindProperty(const QString &name) const;
    const TMethodInfo *FindMethod(const QString &name) const;
    const TFieldInfo *FindField(const QString &name) const;
    bool InheritsFrom(const TClassInfo &other) const;
};
