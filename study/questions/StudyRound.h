// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyProgress.h"
#include "StudyQuestion.h"
#include "StudyResult.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <random>

// One round of questions, put one after another; what a learning window
// drives. Nothing here reads the clock: each call that needs the time is
// given it.
//
// A round of N items asks N questions, each item once, and counts them:
// the progress reads "Question 4 of 10, 2 right" and the score "7 of 10
// right first time", both of first answers. A wrong answer, or none, lowers
// the item's stability and brings it back later in the same round, shown as
// such ("Again: ..."): after AgainAfter other questions, or last when fewer
// are left; no item more than MaxAsks times in all, and no more than
// MaxAgain(N) returns in the round, so that it asks at most 1.5 N questions.
// Misses beyond that are not asked again here; Missed() has them all.
//
// The round keeps its own copy of the progress with its answers added, so
// an item asked again is asked as it now stands; the window keeps each
// result's answer in the progress store.
class TStudyRound
{
public:
    static constexpr int MaxItems = 50;
    static constexpr int AgainAfter = 2;
    static constexpr int MaxAsks = 3;
    // The returns a round of `count` items may ask in all.
    static constexpr int MaxAgain(int count) { return count / 2; }

    // The items for a round of `count` (1 to MaxItems) of one kind, or of
    // every kind mixed: first those due by `now`, most overdue (the lowest
    // chance of recall now) first; then new ones, in an order the seed
    // shuffles; then the least known, lowest level first, then earliest due. Items that cannot be asked are left out.
    static QList<TStudyItem> Choose(const TStudyProgress &progress, std::optional<TStudyKind> kind, int count,
                                    const QDateTime &now, quint32 seed);

    // A round of these items in this order, each once: of Choose(), or of
    // another round's Missed() to practise those.
    TStudyRound(const TStudyProgress &progress, const QList<TStudyItem> &items, quint32 seed);

    bool IsFinished() const { return m_at >= m_queue.size(); }
    // The question to answer now; not while finished. Its text begins
    // "Again: " when it asks a missed item again.
    const TStudyQuestion &Current() const { return m_question; }
    bool IsAnswered() const { return m_answered; }
    // Whether the current question asks a missed item again.
    bool IsAgain() const { return !IsFinished() && m_queue[m_at].again; }

    // Answers the current question (see TStudyQuestion::Check), at `now`.
    // A second answer to one question changes nothing and returns the first.
    TStudyResult Answer(TUSState given, const QDateTime &now);
    TStudyResult Answer(int choice, const QDateTime &now);
    TStudyResult Answer(QStringView typed, const QDateTime &now);
    TStudyResult Skip(const QDateTime &now);
    // On to the next question, once this one is answered or skipped.
    void Next();

    // The items asked so far, the current one included, from 1; Total()
    // once finished. A return counts none: during one, the items before it.
    int Number() const;
    int Total() const { return m_total; }      // the items, each counted once
    int RightCount() const { return m_right; } // first answers right
    // "Question 3 of 10, 2 right", or "Again after question 3 of 10, 2
    // right" while an item is asked again.
    QString ProgressText() const;

    // Each question answered, in order, returns (again) among them: the
    // table at the end of the round.
    const QList<TStudyResult> &Results() const { return m_results; }
    // The questions put so far and those still to come, returns included:
    // at most Total() + MaxAgain(Total()).
    int Asks() const { return int(m_queue.size()); }
    // The items answered wrong at least once, in the order first missed.
    QList<TStudyItem> Missed() const;
    // The progress given, with this round's answers.
    const TStudyProgress &Progress() const { return m_progress; }

private:
    struct TAsk
    {
        TStudyItem item;
        bool again; // a return of an item missed before
    };

    TStudyResult answered(TStudyResult result, const QDateTime &now);
    void ask();

    TStudyProgress m_progress;
    QList<TAsk> m_queue;
    qsizetype m_at = 0;
    int m_total;
    int m_againLeft; // the returns the round may still ask
    std::mt19937 m_random;
    TStudyQuestion m_question;
    bool m_answered = false;
    int m_right = 0;
    QList<TStudyResult> m_results;
};
