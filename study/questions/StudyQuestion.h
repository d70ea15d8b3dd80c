// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyItem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

struct TStudyResult;

// One question as a round puts it: what to show, what to offer and what is
// right. Made by TStudyQuestions; checks what the learner gives.
struct TStudyQuestion
{
    TStudyItem item;
    QString text;   // "What is the capital of Oregon?"
    QString answer; // the right answer as shown: "Salem", "Oregon"
    // The state that answers it, when a state does: all but the capital of
    // a state, whose answer is a text.
    std::optional<TUSState> answerState;
    // What to choose from, in the order to show them, the right one once and
    // no other right: four, or the two states to compare. None when the
    // answer is typed or found on the map.
    QStringList choices;
    // The state each choice is, or is the capital of.
    QList<TUSState> choiceStates;
    int rightChoice = -1;
    bool typed = false;
    std::optional<TUSState> marked; // the state marked on the map, to be named
    // What answers it, said as a sentence: "Salem is the capital of Oregon."
    // Shown after any answer; a window shows answerState on the map with it.
    QString fact;

    // A state clicked on the map, or chosen among states.
    TStudyResult Check(TUSState given) const;
    // The choice at this index.
    TStudyResult Check(int choice) const;
    // Typed text: a capital, or a state by name or code. Empty is no answer.
    TStudyResult Check(QStringView typed) const;
    // No answer given: wrong.
    TStudyResult Skip() const;
};
