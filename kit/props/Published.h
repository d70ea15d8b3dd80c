// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"
#include "EnumNames.h"
#include "Exception.h"
#include "Persistent.h"

#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

// Builders for TPropInfo entries. Each takes a getter and a setter, as member
// functions or as callables on the class, and the storage rule: a default
// value (stored only when different) or none (always stored). Strings without
// a default are stored when not empty.
namespace Published {

template<class C>
const C &self(const TPersistent &p)
{
    return static_cast<const C &>(p);
}
template<class C>
C &self(TPersistent &p)
{
    return static_cast<C &>(p);
}

template<class C, class G>
auto call(G get, const C &c)
{
    if constexpr (std::is_member_function_pointer_v<G>)
        return (c.*get)();
    else
        return get(c);
}
template<class C, class S, class V>
void call(S set, C &c, V &&value)
{
    if constexpr (std::is_member_function_pointer_v<S>)
        (c.*set)(std::forward<V>(value));
    else
        set(c, std::forward<V>(value));
}

// Thrown by a setter given a value of the wrong kind; the reader adds the line.
class EValueError : public Exception
{
public:
    using Exception::Exception;
};

int expectInteger(const TLayoutValue &value); // within int, else EValueError
bool expectBoolean(const TLayoutValue &value);
QString expectString(const TLayoutValue &value);
TColor expectColor(const TLayoutValue &value);
// An enumeration's table with its values as int, as the property stores them.
using TNameTable = std::vector<TEnumName<int>>;
template<class E, std::size_t N>
TNameTable nameTable(const TEnumName<E> (&names)[N])
{
    TNameTable table;
    for (const TEnumName<E> &entry : names)
        table.push_back({int(entry.value), entry.name});
    return table;
}

// The name of value in the table; empty when it has none.
QString enumIdent(int value, const TNameTable &names);
int expectEnum(const TLayoutValue &value, const TNameTable &names);
int expectSet(const TLayoutValue &value, const TNameTable &names);
TLayoutValue colorValue(TColor color);
TLayoutValue setValue(int bits, const TNameTable &names);

template<class C, class G, class S>
TPropInfo Integer(const QString &name, G get, S set, std::optional<qint64> def = 0)
{
    TPropInfo p{name, TPropType::Integer};
    p.get = [get](const TPersistent &o) { return TLayoutValue::fromInteger(call(get, self<C>(o))); };
    p.set = [set](TPersistent &o, const TLayoutValue &v) { call(set, self<C>(o), expectInteger(v)); };
    p.stored = [get, def](const TPersistent &o) { return !def || call(get, self<C>(o)) != *def; };
    return p;
}

template<class C, class G, class S>
TPropInfo Boolean(const QString &name, G get, S set, std::optional<bool> def)
{
    TPropInfo p{name, TPropType::Boolean};
    p.get = [get](const TPersistent &o) {
        return TLayoutValue::fromIdent(call(get, self<C>(o)) ? QStringLiteral("True") : QStringLiteral("False"));
    };
    p.set = [set](TPersistent &o, const TLayoutValue &v) { call(set, self<C>(o), expectBoolean(v)); };
    p.stored = [get, def](const TPersistent &o) { return !def || call(get, self<C>(o)) != *def; };
    return p;
}

struct AlwaysStored
{};

template<class C, class G, class S>
TPropInfo String(const QString &name, G get, S set, std::optional<AlwaysStored> always = {})
{
    TPropInfo p{name, TPropType::String};
    p.get = [get](const TPersistent &o) { return TLayoutValue::fromString(call(get, self<C>(o))); };
    p.set = [set](TPersistent &o, const TLayoutValue &v) { call(set, self<C>(o), expectString(v)); };
    p.stored = [get, always](const TPersistent &o) { return always || !call(get, self<C>(o)).isEmpty(); };
    return p;
}

template<class C, class G, class S>
TPropInfo Color(const QString &name, G get, S set, std::optional<TColor> def)
{
    TPropInfo p{name, TPropType::Color};
    p.get = [get](const TPersistent &o) { return colorValue(call(get, self<C>(o))); };
    p.set = [set](TPersistent &o, const TLayoutValue &v) { call(set, self<C>(o), expectColor(v)); };
    p.stored = [get, def](const TPersistent &o) { return !def || call(get, self<C>(o)) != *def; };
    return p;
}

template<class C, class E, std::size_t N, class G, class S>
TPropInfo Enum(const QString &name, const TEnumName<E> (&enumNames)[N], G get, S set, std::optional<E> def)
{
    TPropInfo p{name, TPropType::Enum};
    const TNameTable names = nameTable(enumNames);
    p.get = [get, names](const TPersistent &o) {
        return TLayoutValue::fromIdent(enumIdent(int(call(get, self<C>(o))), names));
    };
    p.set = [set, names](TPersistent &o, const TLayoutValue &v) { call(set, self<C>(o), E(expectEnum(v, names))); };
    p.stored = [get, def](const TPersistent &o) { return !def || call(get, self<C>(o)) != *def; };
    return p;
}

// A set of flags: each name's value is its bit.
template<class C, class E, std::size_t N, class G, class S>
TPropInfo Set(const QString &name, const TEnumName<E> (&flagNames)[N], G get, S set, std::optional<int> def)
{
    TPropInfo p{name, TPropType::Set};
    const TNameTable names = nameTable(flagNames);
    p.get = [get, names](const TPersistent &o) { return setValue(call(get, self<C>(o)), names); };
    p.set = [set, names](TPersistent &o, const TLayoutValue &v) { call(set, self<C>(o), expectSet(v, names)); };
    p.stored = [get, def](const TPersistent &o) { return !def || call(get, self<C>(o)) != *def; };
    return p;
}

template<class C, class G, class S>
TPropInfo Event(const QString &name, G get, S set)
{
    TPropInfo p{name, TPropType::Event};
    p.getEvent = [get](const TPersistent &o) { return call(get, self<C>(o)); };
    p.setEvent = [set](TPersistent &o, const TNotifyEvent &e) { call(set, self<C>(o), e); };
    p.stored = [get](const TPersistent &o) { return bool(call(get, self<C>(o))); };
    return p;
}

// A nested persistent such as Font; its own table says which parts are stored.
template<class C, class G>
TPropInfo Object(const QString &name, G object, std::function<bool(const C &)> stored)
{
    TPropInfo p{name, TPropType::Object};
    p.object = [object](TPersistent &o) -> TPersistent * { return &object(self<C>(o)); };
    p.stored = [stored = std::move(stored)](const TPersistent &o) { return !stored || stored(self<C>(o)); };
    return p;
}

// A cursor is written by name where it has one (crHandPoint, Cursor.h), else as a number.
QString cursorIdent(int cursor);
int expectCursor(const TLayoutValue &value);

template<class C, class G, class S>
TPropInfo Cursor(const QString &name, G get, S set)
{
    TPropInfo p{name, TPropType::Cursor};
    p.get = [get](const TPersistent &o) {
        const int cursor = call(get, self<C>(o));
        const QString ident = cursorIdent(cursor);
        return ident.isEmpty() ? TLayoutValue::fromInteger(cursor) : TLayoutValue::fromIdent(ident);
    };
    p.set = [set](TPersistent &o, const TLayoutValue &v) { call(set, self<C>(o), expectCursor(v)); };
    p.stored = [get](const TPersistent &o) { return call(get, self<C>(o)) != 0; };
    return p;
}

// A reference to another component of the same layout, by its name.
template<class C, class G, class S>
TPropInfo Reference(const QString &name, G get, S set)
{
    TPropInfo p{name, TPropType::Reference};
    p.getReference = [get](const TPersistent &o) { return call(get, self<C>(o)); };
    p.setReference = [set](TPersistent &o, TObject *target) { call(set, self<C>(o), target); };
    p.stored = [get](const TPersistent &o) { return call(get, self<C>(o)) != nullptr; };
    return p;
}

// Methods and fields of a form.
template<class C>
TMethodInfo Method(const QString &name, void (C::*method)(TObject *))
{
    return {name, [method](TPersistent &o, TObject *sender) { (self<C>(o).*method)(sender); }};
}

template<class C, class T>
TFieldInfo Field(const QString &name, T *C::*field)
{
    return {name, [field](TPersistent &o, TControl *component) {
                T *typed = dynamic_cast<T *>(component);
                self<C>(o).*field = typed;
                return typed != nullptr;
            }};
}

} // namespace Published

// A form's published field or handler, named after the member itself.
#define PELMORA_FIELD(Class, member) Published::Field(QStringLiteral(#member), &Class::member)
#define PELMORA_METHOD(Class, member) Published::Method(QStringLiteral(#member), &Class::member)

// A form's named controls, written once: a list of X(Class, member) entries,
//   #define PELMORA_LEARN_CONTROLS(X) X(TLabel, lblQuestion) X(TBitBtn, btnNext)
// from which the form's class declares the members,
//   PELMORA_LEARN_CONTROLS(PELMORA_CONTROL_MEMBER)
// and its StaticClassInfo() publishes a field for each,
//   c.fields = PELMORA_CONTROL_FIELDS(TfLearn, PELMORA_LEARN_CONTROLS);
// PELMORA_CONTROL_FIELD is the entry each control becomes inside the latter.
#define PELMORA_CONTROL_MEMBER(Class, member) Class *member = nullptr;
#define PELMORA_CONTROL_FIELD(Class, member) \
    Published::Field<PelmoraControlForm, Class>(QStringLiteral(#member), &PelmoraControlForm::member),
#define PELMORA_CONTROL_FIELDS(Form, CONTROLS)                           \
    [] {                                                                 \
        using PelmoraControlForm = Form;                                 \
        return std::vector<TFieldInfo>{CONTROLS(PELMORA_CONTROL_FIELD)}; \
    }()
