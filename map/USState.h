// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>

// The one catalogue of the fifty states: key, label text and the colour the
// main window gives the state, in key order. Every per-state name follows
// from the key: <Key>Color, On<Key>Click and tarvVarnel1<Key>Click.
#define PELMORA_US_STATES(X)              \
    X(Alabama, u"AL", clSilver)           \
    X(Alaska, u"AK", clNavy)              \
    X(Arizona, u"AZ", clSilver)           \
    X(Arkansas, u"AR", clSilver)          \
    X(California, u"CA", clPurple)        \
    X(Colorado, u"CO", clSilver)          \
    X(Connecticut, u"<-- CT", clSilver)   \
    X(Delaware, u"<-- DE", clSilver)      \
    X(Florida, u"FL", clSilver)           \
    X(Georgia, u"GA", clSilver)           \
    X(Hawaii, u"HI", clSilver)            \
    X(Idaho, u"ID", clTeal)               \
    X(Illinois, u"IL", clSilver)          \
    X(Indiana, u"IN", clSilver)           \
    X(Iowa, u"IA", clSilver)              \
    X(Kansas, u"KS", clSilver)            \
    X(Kentucky, u"KY", clSilver)          \
    X(Louisiana, u"LA", clSilver)         \
    X(Maine, u"ME", clSilver)             \
    X(Maryland, u"MD", clSilver)          \
    X(Massachusetts, u"<-- MA", clSilver) \
    X(Michigan, u"MI", clSilver)          \
    X(Minnesota, u"MN", clSilver)         \
    X(Mississippi, u"MS", clSilver)       \
    X(Missouri, u"MO", clSilver)          \
    X(Montana, u"MT", clOlive)            \
    X(Nebraska, u"NE", clSilver)          \
    X(Nevada, u"NV", clSilver)            \
    X(NewHampshire, u"<-- NH", clSilver)  \
    X(NewJersey, u"<-- NJ", clSilver)     \
    X(NewMexico, u"NM", clSilver)         \
    X(NewYork, u"NY", clGray)             \
    X(NorthCarolina, u"NC", clSilver)     \
    X(NorthDakota, u"ND", clSilver)       \
    X(Ohio, u"OH", clSilver)              \
    X(Oklahoma, u"OK", clRed)             \
    X(Oregon, u"OR", clSilver)            \
    X(Pennsylvania, u"PA", clSilver)      \
    X(RhodeIsland, u"<-- RI", clSilver)   \
    X(SouthCarolina, u"SC", clSilver)     \
    X(SouthDakota, u"SD", clSilver)       \
    X(Tennessee, u"TN", clSilver)         \
    X(Texas, u"TX", clSilver)             \
    X(Utah, u"UT", clSilver)              \
    X(Vermont, u"VT", clSilver)           \
    X(Virginia, u"VA", clSilver)          \
    X(Washington, u"WA", clSilver)        \
    X(WestVirginia, u"WV", clSilver)      \
    X(Wisconsin, u"WI", clGreen)          \
    X(Wyoming, u"WY", clSilver)

enum class TUSState : int {
#define PELMORA_STATE_ENUM(key, label, color) key,
    PELMORA_US_STATES(PELMORA_STATE_ENUM)
#undef PELMORA_STATE_ENUM
};

// One per row of the catalogue.
#define PELMORA_STATE_ONE(key, label, color) TUSState::key,
constexpr int StateCount = int(std::initializer_list<TUSState>{PELMORA_US_STATES(PELMORA_STATE_ONE)}.size());
#undef PELMORA_STATE_ONE

struct TUSStateInfo
{
    TUSState state;
    QStringView key;
    QStringView label;
    TColor mainWindowColor;
};

inline constexpr std::array<TUSStateInfo, StateCount> USStates{{
#define PELMORA_STATE_ROW(key, label, color) {TUSState::key, u"" #key, label, color},
    PELMORA_US_STATES(PELMORA_STATE_ROW)
#undef PELMORA_STATE_ROW
}};

constexpr const TUSStateInfo &StateInfo(TUSState state)
{
    return USStates[static_cast<int>(state)];
}

// Exact, case-sensitive match against the fifty keys.
std::optional<TUSState> StateFromKey(QStringView key);

// "New Hampshire": the key with a space before each word after the first.
QString StateDisplayName(TUSState state);
// "NH": every label ends in it; a few labels point at a small state from the sea.
QStringView StateAbbreviation(TUSState state);

// Where typing a name leads from the `current` state: the first state, in
// alphabetical order, whose display name starts with `typed`, ignoring case
// ("new y" is New York). One letter, or the same letter typed again and
// again, goes to the next state after `current` with that initial when
// `current` has it, round to the first. None when no name starts so.
std::optional<TUSState> StateTypedTo(QStringView typed, TUSState current);

QString StateColorPropertyName(TUSState state); // "AlabamaColor"
QString StateClickEventName(TUSState state);    // "OnAlabamaClick"

// The orders in which the map control publishes its colour properties and
// its click events; a stored layout lists (and loading assigns) them so.
// Each names every state once (checked where they are defined).
extern const std::array<TUSState, StateCount> PublishedColorOrder;
extern const std::array<TUSState, StateCount> PublishedEventOrder;

// Whether the entries name each of the fifty states exactly once.
template<typename Entries, typename StateOf = std::identity>
constexpr bool NamesEveryStateOnce(const Entries &entries, StateOf stateOf = {})
{
    std::array<bool, StateCount> seen{};
    std::size_t count = 0;
    for (const auto &entry : entries) {
        const int index = static_cast<int>(std::invoke(stateOf, entry));
        if (index < 0 || index >= StateCount || seen[std::size_t(index)])
            return false;
        seen[std::size_t(index)] = true;
        ++count;
    }
    return count == std::size_t(StateCount);
}
