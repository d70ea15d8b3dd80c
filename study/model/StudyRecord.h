// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

#include <array>
#include <chrono>

struct TStudyAnswer;

// How well one item is known: the box it sits in, and when it is next due.
// A new item has box 0 and no due time. Answering puts it in box 1 at once;
// a right answer then moves it up one box (to at most the top), a wrong one
// back to box 1, due again in the same round.
struct TStudyRecord
{
    static constexpr int TopBox = 5;
    // How long an item rests after an answer leaves it in each box.
    static constexpr std::array<std::chrono::hours, TopBox + 1> Intervals{
        std::chrono::hours(0),      // new: never answered
        std::chrono::hours(0),      // box 1: again in the same round
        std::chrono::hours(24),     // box 2: a day
        std::chrono::hours(3 * 24), // box 3
        std::chrono::hours(7 * 24), // box 4
        std::chrono::hours(21 * 24) // box 5
    };

    int box = 0;
    QDateTime due;  // UTC; invalid while new
    QDateTime last; // UTC; the last answer's time, invalid while new
    bool lastRight = false;
    int right = 0;
    int wrong = 0;

    bool IsNew() const { return box == 0; }
    // Adds an answer given at its time: what the scheduler and the progress
    // file both go by.
    void Apply(const TStudyAnswer &answer);
};
