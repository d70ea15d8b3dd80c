// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyQuestion.h"

#include <QList>

#include <random>

class TStudyProgress;

// Makes the question for an item, from what the learner knows so far.
//
// A question with choices offers the answer and others that teach: first
// the states bordering the one asked about, then those the learner has
// taken for it before, then any others; the capitals of those states when
// the answer is a capital. A state is never offered when it too would be
// right (a second state whose bird is a cardinal), nor two states to
// compare that tie or whose figures disagree. What is asked comes from
// TStudyReview, as checked. Naming a marked state and giving a capital are typed
// once the item has been answered right before; until then, and for every
// other way, there are four choices (two to compare).
//
// Everything left to chance is drawn from the generator, so one seed makes
// one question.
class TStudyQuestions
{
public:
    static constexpr int ChoiceCount = 4;

    // Whether the item can be asked (TStudyReview::CanAsk).
    static bool CanAsk(const TStudyItem &item);
    // Whether two states can be compared this way: their checked figures
    // differ and agree with their ranks (by land area too, for the larger).
    static bool CanCompare(TUSState a, TUSState b, TStudyFacet facet);
    static TStudyQuestion Make(const TStudyItem &item, const TStudyProgress &progress, std::mt19937 &random);

    // Every state but this one, in the order a question offers them: its
    // neighbours, then the states the learner has given for it (most often
    // first), then the rest; each group shuffled.
    static QList<TUSState> Others(TUSState state, const TStudyProgress &progress, std::mt19937 &random);
};
