/*
 * Converts between the values a layout holds and the C++ values of published properties. The
 * expect functions check a value's kind, then its range or name, and throw EValueError if it does
 * not fit; colorValue, setValue and cursorIdent serve the way back. Enumerations and sets are
 * matched against a list of names, whose order decides the numbers, so reordering a list changes
 * what the same layout means.
 */
#include "Published.h"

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
        // An identifier is quoted as written, so the message shows a misspelt name and not just
        // its kind.
        return QStringLiteral("'%1'").arg(value.text);
    case TLayoutValue::Set:
        return QStringLiteral("a set");
    }
    return {};
}

qsizetype indexOfIdent(const QStringList &names, const QString &ident)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(ident, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Because this never returns, the expect functions can end on a call to it without a return value.
[[noreturn]] void wrongKind(const char *wanted, const TLayoutValue &value)
{
    throw EValueError(QStringLiteral("expected %1, found %2").arg(QLatin1String(wanted), kindName(value)));
}
} // namespace

// A layout's numbers are 64-bit; a property's are int, and a number beyond
// that range is refused rather than silently wrapped.
int expectInteger(const TLayoutValue &value)
{
    if (value.kind != TLayoutValue::Integer)
        wrongKind("a number", value);
    // The test must come before the cast: 3000000000 throws here, where the cast alone would give
    // -1294967296.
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
        // Both spellings end as the same bits: 4278190095 fits only the unsigned range and
        // -16777201 only the signed one, yet each becomes $FF00000F.
        return TColor(std::uint32_t(value.integer));
    }
    if (value.kind == TLayoutValue::Ident) {
        if (const auto color = IdentToColor(value.text))
            return *color;
    }
    // Reached by an identifier that names no colour as well as by a string or a set.
    wrongKind("a colour", value);
}

int expectEnum(const TLayoutValue &value, const QStringList &names)
{
    if (value.kind == TLayoutValue::Ident) {
        const int index = indexOfIdent(names, value.text);
        if (index >= 0)
            return index;
    }
    // The error lists every accepted name. The joined text is a temporary that lives until this
    // call ends, long enough for wrongKind to copy it into its message.
    wrongKind(qPrintable(names.join(QLatin1String(", "))), value);
}

int expectSet(const TLayoutValue &value, const QStringList &names)
{
    if (value.kind != TLayoutValue::Set)
        wrongKind("a set", value);
    int bits = 0;
    for (const QString &item : value.items) {
        const int index = indexOfIdent(names, item);
        if (index < 0)
            throw EValueError(QStringLiteral("'%1' is not one of %2").arg(item, names.join(QLatin1String(", "))));
        // The name at position i stands for bit i: of three names, the first and third give 1 | 4
        // = 5. An item written twice sets the same bit again, and an empty set gives 0. The list
        // must be short enough for its positions to fit an int's bits.
        bits |= 1 << index;
    }
    return bits;
}

TLayoutValue colorValue(TColor color)
{
    // Prefers the name; a colour without one is written as a number, which expectColor also reads.
    if (const auto ident = ColorToIdent(color))
        return TLayoutValue::fromIdent(*ident);
    return TLayoutValue::fromInteger(color);
}

// Undoes expectSet: 5 over three names gives the first and the third, in list order whatever order
// the layout had. Bits beyond the list are dropped.
TLayoutValue setValue(int bits, const QStringList &names)
{
    QStringList items;
    for (int i = 0; i < names.size(); ++i) {
        if (bits & (1 << i))
            items << names.at(i);
    }
    return TLayoutValue::fromSet(items);
}

namespace {
struct NamedCursor
{
    int cursor;
    const char *name;
};
// Both directions search this table, so a name that cursorIdent gives is one that expectCursor
// reads.
constexpr NamedCursor kCursors[] = {{0, "crDefault"}, {-2, "crArrow"}, {-21, "crHandPoint"}};
} // namespace

// An empty result tells the caller that the cursor has no name: -21 gives crHandPoint, 5 gives
// nothing.
QString cursorIdent(int cursor)
{
    for (const NamedCursor &named : kCursors) {
        if (named.cursor == cursor)
            return QLatin1String(named.name);
    }
    return {};
}

int expectCursor(const TLayoutValue &value)
{
    // A number need not be in the table; it only has to fit an int.
    if (value.kind == TLayoutValue::Integer)
        return expectInteger(value);
    if (value.kind == TLayoutValue::Ident) {
        for (const NamedCursor &named : kCursors) {
            if (value.text.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
                return named.cursor;
        }
    }
    wrongKind("a cursor", value);
}

} // namespace Published
