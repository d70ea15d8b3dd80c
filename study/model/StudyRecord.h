// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyMemory.h"

#include <QDateTime>

#include <array>

struct TStudyAnswer;
class TStudyScheduler;

// How well one item is known: what the memory model makes of its answers
// (TStudyScheduler), when it is next due, and what the learner sees of it, a
// level from new to mastered. A new item has no answer and no due time.
struct TStudyRecord
{
    // The levels: new, just started, learning, known, known well, mastered.
    static constexpr int TopLevel = 5;
    // The stability, in days, from which each answered level begins: an
    // item at 90 % recall after 1 day is learning, after 3 days known, after
    // 7 known well, after 21 mastered. At the default retention an item's
    // stability is its interval, so the levels keep the rests of the fixed
    // boxes the program scheduled by before. One day's answers never raise
    // stability, so no number of them takes an item past learning.
    static constexpr std::array<double, TopLevel> LevelFrom{0, 1, 3, 7, 21};

    TStudyMemory memory;
    QDateTime due;  // UTC; invalid while new
    QDateTime last; // UTC; the last answer's time, invalid while new
    bool lastRight = false;
    int right = 0;
    int wrong = 0;

    bool IsNew() const { return !last.isValid(); }
    // 0 (new) to TopLevel: the rule above.
    int Level() const;
    // Adds an answer given at its time, as the scheduler rates it: what the
    // rounds, the levels and the report all go by.
    void Apply(const TStudyAnswer &answer, const TStudyScheduler &scheduler);
};
