// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyQuestions.h"

#include "StateFacts.h"
#include "StateNeighbours.h"
#include "StudyProgress.h"
#include "StudyReview.h"
#include "StudySymbols.h"
#include "StudyTexts.h"
#include "SysUtils.h"

#include <algorithm>
#include <functional>

namespace {

// Whether the first of two states is the answer: larger, or in the Union
// first, by the checked figures.
bool before(TUSState a, TUSState b, TStudyFacet facet)
{
    // Both comparisons are strict, so for a tie the result is false whichever state comes first;
    // Make relies on CanCompare to keep ties out.
    if (facet == TStudyFacet::Larger)
        return TStudyReview::TotalArea(a) > TStudyReview::TotalArea(b);
    return TStudyReview::EnteredUnion(a) < TStudyReview::EnteredUnion(b);
}

QString figureOf(TUSState state, TStudyFacet facet)
{
    return facet == TStudyFacet::Larger ? TStudyTexts::SquareMiles(TStudyReview::TotalArea(state))
                                        : DateToStr(TStudyReview::EnteredUnion(state));
}

QString capitalOf(TUSState state)
{
    return TStudyReview::Things(state, TStudyFacet::Capital).value(0);
}

// Offers the answer and up to `others` of the states that pass, shuffled;
// a capital's question shows their capitals.
void offer(TStudyQuestion &question, const QList<TUSState> &states, int others, std::mt19937 &random,
           const std::function<bool(TUSState)> &passes)
{
    const TUSState state = question.item.state;
    // The answer goes in first so that it is there however few states pass. It counts towards the
    // size: with others at 3, the loop stops once the list holds four.
    question.choiceStates = {state};
    for (const TUSState other : states) {
        if (question.choiceStates.size() > others)
            break;
        if (passes(other))
            question.choiceStates << other;
    }
    // The shuffle moves the answer, so its index is looked up afterwards; choices is then filled
    // from the shuffled states, which keeps the two lists in step for Check.
    std::shuffle(question.choiceStates.begin(), question.choiceStates.end(), random);
    question.rightChoice = int(question.choiceStates.indexOf(state));
    const bool capitals = question.item.facet == TStudyFacet::Capital;
    for (const TUSState choice : question.choiceStates)
        question.choices << (capitals ? capitalOf(choice) : StateDisplayName(choice));
}

} // namespace

bool TStudyQuestions::CanAsk(const TStudyItem &item)
{
    return TStudyReview::CanAsk(item);
}

bool TStudyQuestions::CanCompare(TUSState a, TUSState b, TStudyFacet facet)
{
    const TStateFacts &x = StateFactsOf(a), &y = StateFactsOf(b);
    // Figures and ranks must tell one story: a pair where they disagree, or
    // tie, asks what nobody can answer.
    const auto agree = [](auto first, auto second, int firstRank, int secondRank, bool more) {
        // A lower rank means larger, or earlier. Figures 300 and 200 with ranks 4 and 9 agree when
        // more is set: 300 > 200 and 4 < 9 are both true. With the ranks swapped the two sides
        // differ and the pair is refused.
        if (first == second || firstRank == secondRank)
            return false;
        return (more ? first > second : first < second) == (firstRank < secondRank);
    };
    // The first two tests set each figure against its own rank; the third is needed because both
    // can pass while the total area and the land area name different states.
    if (facet == TStudyFacet::Larger)
        // By land or by water and land, the same one is larger: Michigan's
        // lakes make it larger than Georgia only counting the water.
        return agree(TStudyReview::TotalArea(a), TStudyReview::TotalArea(b), x.TotalAreaRank, y.TotalAreaRank, true)
               && agree(TStudyReview::LandArea(a), TStudyReview::LandArea(b), x.LandAreaRank, y.LandAreaRank, true)
               && before(a, b, facet) == (TStudyReview::LandArea(a) > TStudyReview::LandArea(b));
    if (facet == TStudyFacet::EnteredFirst)
        return agree(TStudyReview::EnteredUnion(a), TStudyReview::EnteredUnion(b), x.EnteredUnionRank,
                     y.EnteredUnionRank, false);
    return false;
}

TStudyQuestion TStudyQuestions::Make(const TStudyItem &item, const TStudyProgress &progress, std::mt19937 &random)
{
    const auto any = [](TUSState) { return true; };
    const TUSState state = item.state;
    const QString name = StateDisplayName(state);
    const bool knownBefore = progress.Record(item).right > 0;
    // Drawn before the kind is looked at, so Find uses the generator too, though it offers
    // nothing. Moving this would change what a given seed makes.
    const QList<TUSState> others = Others(state, progress, random);

    TStudyQuestion question;
    question.item = item;
    question.answerState = state;
    question.answer = name;
    QStringList args{name};
    switch (item.kind) {
    case TStudyKind::Find:
        break;
    case TStudyKind::Name:
        question.marked = state;
        question.typed = knownBefore;
        if (!question.typed)
            offer(question, others, ChoiceCount - 1, random, any);
        break;
    case TStudyKind::Capitals: {
        const QString capital = capitalOf(state);
        args << capital;
        if (item.facet == TStudyFacet::Capital) {
            // With no state to answer it, Check compares what is typed or chosen as a capital. The
            // reverse question keeps its state.
            question.answerState.reset();
            question.answer = capital;
            question.typed = knownBefore;
        }
        // typed stays false for the other facet, so asking which state has a capital offers
        // choices even when the item is known.
        if (!question.typed)
            offer(question, others, ChoiceCount - 1, random, any);
        break;
    }
    case TStudyKind::Symbols: {
        // The item must pass TStudyReview::CanAsk, which tests this same list: an empty one would
        // give the draw below the bounds 0 and -1.
        const QStringList things = TStudyReview::Asked(state, item.facet);
        Q_ASSERT(!things.isEmpty());
        const QString thing = things.value(std::uniform_int_distribution<qsizetype>(0, things.size() - 1)(random));
        // Flowers, birds and trees are named after "the"; the rest are quoted.
        const bool afterThe = item.facet == TStudyFacet::Flower || item.facet == TStudyFacet::Bird
                              || item.facet == TStudyFacet::Tree;
        args << (afterThe ? TStudySymbols::InProse(thing) : TStudyTexts::Typographic(thing));
        // The filter is given the thing as reviewed, not the form put into args, and keeps out the
        // states that share it.
        offer(question, others, ChoiceCount - 1, random,
              [&](TUSState other) { return !TStudySymbols::Shares(other, item.facet, thing); });
        const bool two = TStudyReview::NamesTwo(state, item.facet, thing);
        question.text = TStudyTexts::Question(item.kind, item.facet, args, two);
        question.fact = TStudyTexts::Fact(item.kind, item.facet, args, two);
        return question;
    }
    case TStudyKind::Compare: {
        // offer marks the item's state as the right choice, but here the right one is whichever of
        // the pair is larger or earlier, so answerState, answer and rightChoice are set again
        // below.
        offer(question, others, 1, random, [&](TUSState other) { return CanCompare(state, other, item.facet); });
        const TUSState a = question.choiceStates.first(), b = question.choiceStates.last();
        const TUSState first = before(a, b, item.facet) ? a : b, second = first == a ? b : a;
        question.answerState = first;
        question.answer = StateDisplayName(first);
        question.rightChoice = int(question.choiceStates.indexOf(first));
        // The question names the two in the shuffled order they are offered in; the fact puts the
        // answer first, with the figures in the same order as the names.
        question.text = TStudyTexts::Question(item.kind, item.facet, question.choices);
        question.fact = TStudyTexts::Fact(item.kind, item.facet,
                                          {StateDisplayName(first), StateDisplayName(second),
                                           figureOf(first, item.facet), figureOf(second, item.facet)});
        return question;
    }
    }
    question.text = TStudyTexts::Question(item.kind, item.facet, args);
    question.fact = TStudyTexts::Fact(item.kind, item.facet, args);
    return question;
}

QList<TUSState> TStudyQuestions::Others(TUSState state, const TStudyProgress &progress, std::mt19937 &random)
{
    QList<TUSState> neighbours = TStateNeighbours::Map().Of(state);
    std::shuffle(neighbours.begin(), neighbours.end(), random);

    const QHash<QString, int> confusedCounts = progress.ConfusedWith(state);
    QList<TUSState> confused;
    for (auto it = confusedCounts.cbegin(); it != confusedCounts.cend(); ++it)
        if (const std::optional<TUSState> other = StateFromKey(it.key()))
            confused << *other;
    std::sort(confused.begin(), confused.end()); // a hash's order is its own
    std::shuffle(confused.begin(), confused.end(), random);
    // A stable sort keeps the shuffled order among equal counts: with counts 1, 3 and 1, the 3
    // comes first and the two 1s stay as the shuffle left them.
    std::stable_sort(confused.begin(), confused.end(), [&](TUSState a, TUSState b) {
        return confusedCounts.value(StateInfo(a).key.toString()) > confusedCounts.value(StateInfo(b).key.toString());
    });

    QList<TUSState> rest;
    for (const TUSStateInfo &info : USStates)
        rest << info.state;
    std::shuffle(rest.begin(), rest.end(), random);

    QList<TUSState> others;
    // A state found in two groups keeps its earlier place, so a neighbour that is also confused
    // with this state stays among the neighbours. offer stops early, so this order decides which
    // states are seen.
    for (const QList<TUSState> *group : {&neighbours, &confused, &rest})
        for (const TUSState other : *group)
            if (other != state && !others.contains(other))
                others << other;
    return others;
}
