// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyQuestionMap.h"

TStudyQuestionMap TStudyQuestionMap::Of(const TStudyQuestion &question, bool answered, std::optional<TUSState> given)
{
    TStudyQuestionMap map;
    map.colors.fill(Neutral);
    const auto paint = [&map](TUSState state, TColor color) { map.colors[std::size_t(state)] = color; };
    if (question.marked)
        map.marked << *question.marked;
    if (question.item.kind == TStudyKind::Compare)
        map.marked << question.choiceStates;
    // The state whose capital is asked; not the state a capital asks for.
    if (question.item.facet == TStudyFacet::Capital)
        map.marked << question.item.state;
    for (const TUSState state : std::as_const(map.marked))
        paint(state, Marked);
    if (answered) {
        if (given && given != question.answerState) {
            paint(*given, Wrong);
            map.hatched = given;
        }
        if (question.answerState)
            paint(*question.answerState, Right);
    }
    // Finding and naming a state ask what its label would tell.
    const bool hides = question.item.kind == TStudyKind::Find || question.item.kind == TStudyKind::Name;
    map.labels = answered || !hides;
    return map;
}
