// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyAnswer.h"

#include <QString>

// What became of one question: the answer to keep, and how the learner is
// told. A row of the table at the end of a round.
struct TStudyResult
{
    // Item, right and given come from the question; the round gives the
    // answer its id and time.
    TStudyAnswer answer;
    QString question;    // "What is the capital of Oregon?"
    QString rightAnswer; // "Salem"
    QString givenText;   // as the learner gave it: "Boise", "Idaho", "“Oreg”"; empty when none
    QString verdict;     // "Right", "Not Idaho", "No answer"
    QString sentence;    // verdict and fact, to show and to read out: "Not Idaho: Oregon is marked."
    bool again = false;  // the answer to an item asked again in its round, after a miss

    bool IsRight() const { return answer.right; }
};
