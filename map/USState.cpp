// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "USState.h"

using enum TUSState;

std::optional<TUSState> StateFromKey(QStringView key)
{
    for (const TUSStateInfo &info : USStates) {
        if (info.key == key)
            return info.state;
    }
    return std::nullopt;
}

QString StateDisplayName(TUSState state)
{
    QString name;
    for (const QChar c : StateInfo(state).key) {
        if (c.isUpper() && !name.isEmpty())
            name += u' ';
        name += c;
    }
    return name;
}

QStringView StateAbbreviation(TUSState state)
{
    return StateInfo(state).label.right(2);
}

std::optional<TUSState> StateTypedTo(QStringView typed, TUSState current)
{
    if (typed.isEmpty())
        return std::nullopt;
    const auto startsWith = [](TUSState state, QStringView text) {
        return StateDisplayName(state).startsWith(text, Qt::CaseInsensitive);
    };
    const QStringView initial = typed.first(1);
    const bool oneLetter = typed.count(typed.front(), Qt::CaseInsensitive) == typed.size();
    // The states in alphabetical order from the one after `current`, or from the first.
    const int start = oneLetter && startsWith(current, initial) ? int(current) + 1 : 0;
    for (int i = 0; i < StateCount; ++i) {
        const TUSState state = USStates[std::size_t((start + i) % StateCount)].state;
        if (startsWith(state, oneLetter ? initial : typed))
            return state;
    }
    return std::nullopt;
}

QString StateColorPropertyName(TUSState state)
{
    return StateInfo(state).key + QLatin1String("Color");
}

QString StateClickEventName(TUSState state)
{
    return QLatin1String("On") + StateInfo(state).key + QLatin1String("Click");
}

// Neither order is alphabetical, and they differ from each other: they are
// the orders in which the program's layouts (app/PelmoraMain.layout) have
// always listed the map's properties, mostly by two-letter abbreviation with
// a few states out of place. A layout written now must list them the same
// way and loading assigns them in it, so they stay as written, not sorted.
// clang-format off
constexpr std::array<TUSState, StateCount> PublishedColorOrder{
    Arizona,      Alaska,        Alabama,     Arkansas,      California,   Colorado,
    Connecticut,  Delaware,      Florida,     Georgia,       Hawaii,       Iowa,
    Idaho,        Illinois,      Indiana,     Kansas,        Kentucky,     Louisiana,
    Massachusetts, Maryland,     Maine,       Michigan,      Minnesota,    Missouri,
    Mississippi,  Montana,       NorthCarolina, NorthDakota, Nebraska,     NewHampshire,
    NewJersey,    NewMexico,     Nevada,      NewYork,       Ohio,         Oklahoma,
    Oregon,       Pennsylvania,  RhodeIsland, SouthCarolina, SouthDakota,  Tennessee,
    Texas,        Utah,          Virginia,    Vermont,       Washington,   Wisconsin,
    WestVirginia, Wyoming,
};
// clang-format on

// clang-format off
constexpr std::array<TUSState, StateCount> PublishedEventOrder{
    Alabama,      Alaska,        Hawaii,      Arkansas,      Arizona,      California,
    Colorado,     Connecticut,   Delaware,    Florida,       Georgia,      Iowa,
    Idaho,        Illinois,      Indiana,     Kansas,        Kentucky,     Louisiana,
    Massachusetts, Maryland,     Maine,       Michigan,      Minnesota,    Missouri,
    Mississippi,  Montana,       NorthCarolina, NorthDakota, Nebraska,     NewHampshire,
    NewJersey,    NewMexico,     Nevada,      NewYork,       Ohio,         Oklahoma,
    Oregon,       Pennsylvania,  RhodeIsland, SouthCarolina, SouthDakota,  Tennessee,
    Texas,        Utah,          Virginia,    Vermont,       Washington,   Wisconsin,
    WestVirginia, Wyoming,
};
// clang-format on

static_assert(NamesEveryStateOnce(PublishedColorOrder));
static_assert(NamesEveryStateOnce(PublishedEventOrder));
