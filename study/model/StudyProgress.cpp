// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyProgress.h"

#include <algorithm>

namespace {

// Keeps a learner's answers in time order and derives each item's record by applying them one
// after another. m_ids mirrors the ids in m_answers to turn duplicates away, and m_records must
// equal a replay of m_answers under m_scheduler. So whatever changes the past or the scheduler
// ends in rebuild, while an answer at the end is just applied on top.
bool Earlier(const TStudyAnswer &a, const TStudyAnswer &b)
{
    return a.when < b.when;
}

} // namespace

bool TStudyProgress::Add(const TStudyAnswer &answer)
{
    if (m_ids.contains(answer.id))
        return false;
    m_ids.insert(answer.id);
    // Answers nearly always come in time order: appending then is the rule,
    // and only an answer from the past (another instance's) is slotted in.
    const auto at = std::upper_bound(m_answers.begin(), m_answers.end(), answer, Earlier);
    // Has to be settled before the insert, which invalidates the iterator.
    const bool last = at == m_answers.end();
    m_answers.insert(at, answer);
    if (last)
        m_records[answer.item.Key()].Apply(answer, m_scheduler);
    else
        rebuild();
    return true;
}

void TStudyProgress::Merge(const TStudyProgress &other)
{
    bool added = false;
    for (const TStudyAnswer &answer : other.m_answers) {
        if (m_ids.contains(answer.id))
            continue;
        m_ids.insert(answer.id);
        m_answers.append(answer);
        added = true;
    }
    if (!added)
        return;
    // Answers with equal times keep their places, this progress's own before those merged in.
    std::stable_sort(m_answers.begin(), m_answers.end(), Earlier);
    rebuild();
}

TStudyRecord TStudyProgress::Record(const TStudyItem &item) const
{
    return m_records.value(item.Key());
}

double TStudyProgress::Recall(const TStudyItem &item, const QDateTime &now) const
{
    const TStudyRecord record = Record(item);
    return m_scheduler.RecallAt(record.memory, record.last, now);
}

void TStudyProgress::SetScheduler(const TStudyScheduler &scheduler)
{
    m_scheduler = scheduler;
    rebuild();
}

QHash<QString, int> TStudyProgress::ConfusedWith(TUSState state) const
{
    QHash<QString, int> confused;
    for (const TStudyAnswer &answer : m_answers) {
        if (answer.right || answer.item.state != state || answer.given.isEmpty())
            continue;
        // A wrong answer may also be a capital or typed text; only what reads as a state's key is
        // counted.
        if (StateFromKey(answer.given))
            ++confused[answer.given];
    }
    return confused;
}

void TStudyProgress::rebuild()
{
    // Records add up, so without clearing them a replay would count each answer twice.
    m_records.clear();
    for (const TStudyAnswer &answer : m_answers)
        m_records[answer.item.Key()].Apply(answer, m_scheduler);
}
