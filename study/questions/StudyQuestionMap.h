// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"
#include "StudyQuestion.h"

#include <QList>

#include <array>
#include <optional>

// How the map shows a question, and then its answer: each state's colour,
// the one hatched, and whether the labels show. Every state is a neutral
// grey but those the question is about, marked yellow (the state to name,
// the two to compare, the state whose capital is asked); once answered, the
// right state is sky blue and a wrong one given vermilion and hatched, so
// that it stands apart by more than its colour. The four colours stay
// apart for the common kinds of colour blindness and under the black labels
// read with the contrast text needs; tst_studyquestionmap measures both.
struct TStudyQuestionMap
{
    static constexpr TColor Neutral = RGB(0xC8, 0xC8, 0xC8);
    static constexpr TColor Marked = RGB(0xF0, 0xE4, 0x42);
    static constexpr TColor Right = RGB(0x56, 0xB4, 0xE9);
    static constexpr TColor Wrong = RGB(0xD5, 0x5E, 0x00);
    static constexpr TColor Label = clBlack;

    std::array<TColor, StateCount> colors{};
    // The states the question marks, in the order it names them (the two
    // to compare as offered), whatever colours their answer gives them.
    QList<TUSState> marked;
    std::optional<TUSState> hatched;
    bool labels = true;

    // The map for the question, answered or not, with the state the learner
    // gave where one was given (a click, a choice of states).
    static TStudyQuestionMap Of(const TStudyQuestion &question, bool answered, std::optional<TUSState> given);
};
