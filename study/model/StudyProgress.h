// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyAnswer.h"
#include "StudyRecord.h"
#include "StudyScheduler.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

// A learner's progress: every answer given, in time order, and each item's
// record as those answers leave it under a scheduler. Answers are the truth;
// the records follow from them, so two copies merge by taking the answers of
// both, and a change of scheduler (another retention) replays them.
class TStudyProgress
{
public:
    // Under the program's scheduler (TStudyScheduler::Default()), or another.
    TStudyProgress() = default;
    explicit TStudyProgress(const TStudyScheduler &scheduler) : m_scheduler(scheduler) {}

    const TStudyScheduler &Scheduler() const { return m_scheduler; }
    // Replays every answer under another scheduler.
    void SetScheduler(const TStudyScheduler &scheduler);

    // Adds an answer, keeping time order; an answer already here (same id)
    // is ignored. Returns whether it was added.
    bool Add(const TStudyAnswer &answer);
    // Adds every answer of the other progress that this one lacks.
    void Merge(const TStudyProgress &other);

    const QList<TStudyAnswer> &Answers() const { return m_answers; }
    bool IsEmpty() const { return m_answers.isEmpty(); }
    bool Holds(const QUuid &id) const { return m_ids.contains(id); }
    // The item's record; a new record for an item never answered.
    TStudyRecord Record(const TStudyItem &item) const;
    // The chance that the learner recalls the item at now, as the scheduler
    // predicts it from the days since its last answer; 0 for a new item.
    double Recall(const TStudyItem &item, const QDateTime &now) const;
    // Every answered item's record, by the item's key.
    const QHash<QString, TStudyRecord> &Records() const { return m_records; }

    // How often the learner gave this state's key for a question whose
    // answer was the other state ("Idaho" for Oregon), by that state's key:
    // the states this learner confuses with the one asked.
    QHash<QString, int> ConfusedWith(TUSState state) const;

private:
    void rebuild();

    TStudyScheduler m_scheduler = TStudyScheduler::Default();
    QList<TStudyAnswer> m_answers;
    QSet<QUuid> m_ids;
    QHash<QString, TStudyRecord> m_records;
};
