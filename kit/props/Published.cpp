// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Published.h"

#include "Cursor.h"

#include <QStringList>

#include <utility>

namespace Published {

namespace {
QString kindName(const TLayoutValue &value)
{
    switch (value.kind) {
    case TLayoutValue::Integer:
        return QStringLiteral("a number");
    case TLayoutValue::String:
        return QStringLiteral("a string");
    case TLayoutValue::Ident:
        return QStringLiteral("'%1'").arg(value.text);
    case TLayoutValue::Set:
        return QStringLiteral("a set");
    }
    return {};
}

const TEnumName<int> *findIdent(const TNameTable &names, const QString &ident)
{
    for (const TEnumName<int> &entry : names) {
        if (ident.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

// The names in the table's order, as an error lists what it expected.
QString joinedNames(const TNameTable &names)
{
    QStringList list;
    for (const TEnumName<int> &entry : names)
        list << QLatin1String(entry.name);
    return list.join(QLatin1String(", "));
}

[[noreturn]] void wrongKind(const char *wanted, const TLayoutValue &value)
{
    throw EValueError(QStringLiteral("expected %1, found %2").arg(QLatin1String(wanted), kindName(value)));
}

// Built once: lookups hand out pointers into it.
const TNameTable &cursorNames()
{
    static const TNameTable names = nameTable(CursorNames);
    return names;
}

} // namespace

// A layout's numbers are 64-bit; a property's are int, and a number beyond
// that range is refused rather than silently wrapped.
int expectInteger(const TLayoutValue &value)
{
    if (value.kind != TLayoutValue::Integer)
        wrongKind("a number", value);
    if (!std::in_range<int>(value.integer))
        throw EValueError(QStringLiteral("%1 is out of range").arg(value.integer));
    return int(value.integer);
}

bool expectBoolean(const TLayoutValue &value)
{
    if (value.kind == TLayoutValue::Ident) {
        if (value.text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (value.text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    wrongKind("True or False", value);
}

QString expectString(const TLayoutValue &value)
{
    if (value.kind != TLayoutValue::String)
        wrongKind("a string", value);
    return value.text;
}

// A colour is 32 bits, written signed or unsigned ($FF00000F for a system
// colour); a number beyond both is refused rather than cut to 32 bits.
TColor expectColor(const TLayoutValue &value)
{
    if (value.kind == TLayoutValue::Integer) {
        if (!std::in_range<std::int32_t>(value.integer) && !std::in_range<std::uint32_t>(value.integer))
            throw EValueError(QStringLiteral("%1 is out of range").arg(value.integer));
        return TColor(std::uint32_t(value.integer));
    }
    if (value.kind == TLayoutValue::Ident) {
        if (const auto color = IdentToColor(value.text))
            return *color;
    }
    wrongKind("a colour", value);
}

QString enumIdent(int value, const TNameTable &names)
{
    for (const TEnumName<int> &entry : names) {
        if (entry.value == value)
            return QLatin1String(entry.name);
    }
    return {};
}

int expectEnum(const TLayoutValue &value, const TNameTable &names)
{
    if (value.kind == TLayoutValue::Ident) {
        if (const TEnumName<int> *entry = findIdent(names, value.text))
            return entry->value;
    }
    wrongKind(qPrintable(joinedNames(names)), value);
}

int expectSet(const TLayoutValue &value, const TNameTable &names)
{
    if (value.kind != TLayoutValue::Set)
        wrongKind("a set", value);
    int bits = 0;
    for (const QString &item : value.items) {
        const TEnumName<int> *entry = findIdent(names, item);
        if (!entry)
            throw EValueError(QStringLiteral("'%1' is not one of %2").arg(item, joinedNames(names)));
        bits |= entry->value;
    }
    return bits;
}

TLayoutValue colorValue(TColor color)
{
    if (const auto ident = ColorToIdent(color))
        return TLayoutValue::fromIdent(*ident);
    return TLayoutValue::fromInteger(color);
}

TLayoutValue setValue(int bits, const TNameTable &names)
{
    QStringList items;
    for (const TEnumName<int> &entry : names) {
        if (bits & entry.value)
            items << QLatin1String(entry.name);
    }
    return TLayoutValue::fromSet(items);
}

QString cursorIdent(int cursor)
{
    return enumIdent(cursor, cursorNames());
}

int expectCursor(const TLayoutValue &value)
{
    if (value.kind == TLayoutValue::Integer)
        return expectInteger(value);
    if (value.kind == TLayoutValue::Ident) {
        if (const TEnumName<int> *entry = findIdent(cursorNames(), value.text))
            return entry->value;
    }
    wrongKind("a cursor", value);
}

} // namespace Published
