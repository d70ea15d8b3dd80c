// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyRound.h"

#include "StudyQuestions.h"
#include "StudyTexts.h"

#include <QUuid>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Picks the items for a round, then runs the round as a queue of asks with m_at marking the
// current one. Choose() sorts askable items into due, new and known groups and cuts the joined
// list to size. Each Answer() or Skip() goes through answered(), which stores the result, updates
// the round's copy of the progress and may insert a missed item further on. Next() then steps m_at
// and has ask() build the next question from that updated progress, so an answer must come before
// each Next().
constexpr TStudyKind AllKinds[] = {
#define PELMORA_STUDY_KIND_ALL(kind, name) TStudyKind::kind,
    PELMORA_STUDY_KINDS(PELMORA_STUDY_KIND_ALL)
#undef PELMORA_STUDY_KIND_ALL
};

} // namespace

QList<TStudyItem> TStudyRound::Choose(const TStudyProgress &progress, std::optional<TStudyKind> kind, int count,
                                      const QDateTime &now, quint32 seed)
{
    QList<TStudyItem> due, fresh, rest;
    for (const TStudyKind each : AllKinds) {
        if (kind && *kind != each)
            continue;
        for (const TStudyItem &item : StudyItemsOf(each)) {
            if (!TStudyQuestions::CanAsk(item))
                continue;
            // A new item goes to fresh whatever its due time, as IsNew() is tested first.
            const TStudyRecord record = progress.Record(item);
            (record.IsNew() ? fresh : record.due <= now ? due : rest) << item;
        }
    }
    const auto record = [&](const TStudyItem &item) { return progress.Record(item); };
    // Items that tie keep the order the seed shuffles them into, not the
    // alphabet's: answers given at one time would otherwise bring Alabama
    // first in every round.
    std::mt19937 random(seed);
    std::shuffle(due.begin(), due.end(), random);
    // The most overdue first: the lowest chance of recall now, worked out
    // once an item.
    std::vector<std::pair<double, TStudyItem>> byRecall;
    byRecall.reserve(std::size_t(due.size()));
    for (const TStudyItem &item : std::as_const(due))
        byRecall.emplace_back(progress.Recall(item, now), item);
    // Sorts by recall alone, and stably, so that equal values stay in the shuffled order.
    std::ranges::stable_sort(byRecall, {}, &std::pair<double, TStudyItem>::first);
    for (std::size_t i = 0; i < byRecall.size(); ++i)
        due[qsizetype(i)] = byRecall[i].second;
    std::shuffle(fresh.begin(), fresh.end(), random);
    std::shuffle(rest.begin(), rest.end(), random);
    std::stable_sort(rest.begin(), rest.end(), [&](const TStudyItem &a, const TStudyItem &b) {
        const TStudyRecord x = record(a), y = record(b);
        return x.Level() != y.Level() ? x.Level() < y.Level() : x.due < y.due;
    });
    // A count of 0 gives one item and 80 gives 50; the list is shorter when fewer items can be
    // asked.
    return (due + fresh + rest).mid(0, std::clamp(count, 1, MaxItems));
}

// m_total is declared before m_againLeft, so it is already set when MaxAgain() reads it: 10 items
// allow 5 returns, a single item none.
TStudyRound::TStudyRound(const TStudyProgress &progress, const QList<TStudyItem> &items, quint32 seed)
    : m_progress(progress), m_total(int(items.size())), m_againLeft(MaxAgain(m_total)), m_random(seed)
{
    for (const TStudyItem &item : items)
        m_queue.append({item, false});
    ask();
}

TStudyResult TStudyRound::Answer(TUSState given, const QDateTime &now)
{
    return answered(m_question.Check(given), now);
}

TStudyResult TStudyRound::Answer(int choice, const QDateTime &now)
{
    return answered(m_question.Check(choice), now);
}

TStudyResult TStudyRound::Answer(QStringView typed, const QDateTime &now)
{
    return answered(m_question.Check(typed), now);
}

TStudyResult TStudyRound::Skip(const QDateTime &now)
{
    return answered(m_question.Skip(), now);
}

void TStudyRound::Next()
{
    // Without this check a second call would step past a question that has no result yet.
    if (!m_answered || IsFinished())
        return;
    ++m_at;
    m_answered = false;
    ask();
}

int TStudyRound::Number() const
{
    // Once finished, m_at equals the queue's size, hence the cap. With A, B, C, A again, D and
    // m_at at 3, four entries are looked at and three counted.
    const qsizetype through = std::min(m_at + 1, m_queue.size());
    return int(std::count_if(m_queue.cbegin(), m_queue.cbegin() + through, [](const TAsk &ask) { return !ask.again; }));
}

QString TStudyRound::ProgressText() const
{
    return IsAgain() ? TStudyTexts::AgainProgress(Number(), Total(), m_right)
                     : TStudyTexts::Progress(Number(), Total(), m_right);
}

QList<TStudyItem> TStudyRound::Missed() const
{
    QList<TStudyItem> missed;
    for (const TStudyResult &result : m_results)
        if (!result.IsRight() && !missed.contains(result.answer.item))
            missed << result.answer.item;
    return missed;
}

TStudyResult TStudyRound::answered(TStudyResult result, const QDateTime &now)
{
    // The caller has already checked the answer by now; these two exits drop that result before it
    // can reach the progress.
    if (IsFinished())
        return {};
    if (m_answered)
        return m_results.last();
    result.answer.id = QUuid::createUuid();
    result.answer.when = now.toUTC();
    result.again = IsAgain();
    m_progress.Add(result.answer);
    m_results << result;
    m_answered = true;
    const TStudyItem &item = result.answer.item;
    if (result.IsRight()) {
        // A return answered right leaves the score alone, which counts first answers only.
        if (!result.again)
            ++m_right;
    } else if (m_againLeft > 0 && std::count_if(m_queue.cbegin(), m_queue.cend(), [&](const TAsk &ask) {
                                      return ask.item == item;
                                  }) < MaxAsks) {
        --m_againLeft;
        // A miss at position 0 of 10 goes in at 3, behind two other questions; a miss at position
        // 9 goes to the end, which keeps the round from finishing.
        m_queue.insert(std::min(m_at + 1 + AgainAfter, m_queue.size()), TAsk{item, true});
    }
    return result;
}

void TStudyRound::ask()
{
    if (IsFinished())
        return;
    // Make() draws on m_random, so each question depends on those made before it.
    m_question = TStudyQuestions::Make(m_queue[m_at].item, m_progress, m_random);
    if (IsAgain())
        m_question.text = TStudyTexts::Again(m_question.text);
}
