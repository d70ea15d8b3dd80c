// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a learner's memory of one item is, as the FSRS-6 model has it:
// stability, the days until the chance of recalling it falls to 90 %, and
// difficulty, how hard the item is for this learner, from 1 to 10. Both are
// 0 until the first answer; TStudyScheduler works out what each answer
// makes of them.
struct TStudyMemory
{
    double stability = 0;
    double difficulty = 0;

    // Never answered: an answered item's stability is at least 0.001 days.
    bool IsNew() const { return stability <= 0; }
};
