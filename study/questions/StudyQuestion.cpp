// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyQuestion.h"

#include "StudyResult.h"
#include "StudyReview.h"
#include "StudyTexts.h"
#include "StudyTyping.h"

namespace {

TStudyResult resultOf(const TStudyQuestion &question, bool right, const QString &given, const QString &givenText)
{
    TStudyResult result;
    result.answer.item = question.item;
    result.answer.right = right;
    result.answer.given = given;
    result.question = question.text;
    result.rightAnswer = question.answer;
    result.givenText = givenText;
    // The order of the tests matters: right is looked at first, so an empty text counts as no
    // answer when the answer is wrong, which is how Skip gets its verdict.
    result.verdict = right                 ? TStudyTexts::Right()
                     : givenText.isEmpty() ? TStudyTexts::NoAnswer()
                                           : TStudyTexts::Not(givenText);
    result.sentence = TStudyTexts::Sentence(result.verdict, question.fact);
    return result;
}

} // namespace

TStudyResult TStudyQuestion::Check(TUSState given) const
{
    return resultOf(*this, given == answerState, StateInfo(given).key.toString(), StateDisplayName(given));
}

TStudyResult TStudyQuestion::Check(int choice) const
{
    // -1, or an index past the end, counts as no answer, and so as wrong.
    if (choice < 0 || choice >= choices.size())
        return Skip();
    // Going through the state keeps its key as the given answer, rather than the name shown. This
    // needs choices and choiceStates to run in the same order.
    if (answerState)
        return Check(choiceStates[choice]);
    return resultOf(*this, choice == rightChoice, choices[choice], choices[choice]);
}

TStudyResult TStudyQuestion::Check(QStringView typed) const
{
    // simplified() trims the ends and joins runs of white space, so typed blanks alone end up
    // empty and are skipped.
    const QString given = typed.toString().simplified();
    if (given.isEmpty())
        return Skip();
    if (answerState) {
        // Text that names a state is judged as a click on it would be; other text is wrong, and is
        // kept as typed.
        if (const std::optional<TUSState> state = StudyTypedState(given))
            return Check(*state);
        return resultOf(*this, false, given, TStudyTexts::Quoted(given));
    }
    // A capital typed shows as it would have been chosen: "Salem", not
    // "“salem”"; only what names none is shown as typed.
    if (StudyTypedMatches(given, answer))
        return resultOf(*this, true, given, answer);
    for (const TUSStateInfo &info : USStates)
        for (const QString &capital : TStudyReview::Things(info.state, TStudyFacet::Capital))
            if (StudyTypedMatches(given, capital))
                return resultOf(*this, false, given, capital);
    return resultOf(*this, false, given, TStudyTexts::Quoted(given));
}

TStudyResult TStudyQuestion::Skip() const
{
    return resultOf(*this, false, QString(), QString());
}
