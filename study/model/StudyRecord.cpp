// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyRecord.h"

#include "StudyAnswer.h"

#include <algorithm>

void TStudyRecord::Apply(const TStudyAnswer &answer)
{
    box = answer.right ? std::min(std::max(box, 1) + 1, TopBox) : 1;
    due = answer.when + Intervals[std::size_t(box)];
    last = answer.when;
    lastRight = answer.right;
    ++(answer.right ? right : wrong);
}
