// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyRecord.h"

#include "StudyAnswer.h"
#include "StudyScheduler.h"

#include <algorithm>

// Works out an item's level from its stability and moves its record on by one answer. The level is
// the number of thresholds in LevelFrom, sorted upwards, that the stability has reached, an equal
// one included.
int TStudyRecord::Level() const
{
    if (IsNew())
        return 0;
    return int(std::upper_bound(LevelFrom.begin(), LevelFrom.end(), memory.stability) - LevelFrom.begin());
}

void TStudyRecord::Apply(const TStudyAnswer &answer, const TStudyScheduler &scheduler)
{
    // Needs the memory and time of the answer before, so it must run before both are overwritten.
    const TStudyScheduler::TStep step = scheduler.Answer(memory, last, answer.when, answer.right);
    memory = step.memory;
    due = step.due;
    last = answer.when;
    lastRight = answer.right;
    ++(answer.right ? right : wrong);
}
