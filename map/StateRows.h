// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "USState.h"

#include <array>
#include <cstddef>
#include <functional>

// The map's per-state tables are written one row per line, each row naming
// its state; these turn such rows into the tables the code reads, at
// compile time, and check that every state is there.

// One member of every row, in row order.
template<typename Row, std::size_t N, typename T>
constexpr std::array<T, N> RowColumn(const Row (&rows)[N], T Row::*member)
{
    std::array<T, N> column{};
    for (std::size_t i = 0; i < N; ++i)
        column[i] = rows[i].*member;
    return column;
}

// Consecutive rows of one state make one group: makeGroup(first, count)
// builds it from the index of its first row and its number of rows. A table
// that has not exactly GroupCount runs of rows does not compile.
template<typename Group, std::size_t GroupCount, typename Row, std::size_t N, typename MakeGroup>
constexpr std::array<Group, GroupCount> GroupStateRows(const Row (&rows)[N], MakeGroup makeGroup)
{
    std::array<Group, GroupCount> groups{};
    std::size_t count = 0;
    for (std::size_t first = 0; first < N;) {
        std::size_t end = first + 1;
        while (end < N && rows[end].state == rows[first].state)
            ++end;
        groups.at(count++) = makeGroup(first, end - first);
        first = end;
    }
    if (count != GroupCount)
        throw "a group of rows is missing";
    return groups;
}

// Whether there is one entry per state, in TUSState order: a table that is
// indexed by the state's ordinal.
template<typename Entries, typename StateOf>
constexpr bool OneEntryPerStateInOrder(const Entries &entries, StateOf stateOf)
{
    int index = 0;
    for (const auto &entry : entries) {
        if (static_cast<int>(std::invoke(stateOf, entry)) != index++)
            return false;
    }
    return index == StateCount;
}
