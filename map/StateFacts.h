// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DateTime.h"
#include "USState.h"

#include <QStringView>

#include <array>

// The thirteen facts the facts window lists for one state, in its order.
// Texts that name several things keep them in one string, separated by "; ".
struct TStateFacts
{
    QStringView Nickname;
    int TotalArea;     // square miles
    int TotalAreaRank; // 1 = largest
    int LandArea;      // square miles
    int LandAreaRank;  // 1 = largest
    QStringView Capital;
    QStringView Motto;
    QStringView Flower;
    QStringView Bird;
    QStringView Tree;
    QStringView Song;
    TDateTime EnteredUnionDate; // whole days
    int EnteredUnionRank;       // 1 = first admitted
};

// Built-in facts of all fifty states, indexed by TUSState ordinal: the one
// store that every map control carries and the facts window shows.
extern const std::array<TStateFacts, StateCount> StateFactsTable;

inline const TStateFacts &StateFactsOf(TUSState state)
{
    return StateFactsTable[std::size_t(state)];
}
