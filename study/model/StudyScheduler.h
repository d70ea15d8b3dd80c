// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyMemory.h"

#include <QDateTime>

#include <array>

// When an item is next asked: FSRS-6 with its default weights, scheduled by
// whole days as the reference library ts-fsrs 5 does with no learning or
// relearning steps, no short-term memory and no fuzz. A right answer counts
// as the model's grade Good, a wrong one as Again. Every formula rounds to
// eight decimals where the reference does, so the two agree to the last
// digit it keeps; tests/study/fsrs holds what the reference makes of a set
// of histories.
class TStudyScheduler
{
public:
    // The model's trained defaults, w[0] to w[20]; each lies within the
    // bounds the reference clips weights to, so they are used as they are.
    static constexpr std::array<double, 21> DefaultWeights{
        0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
        1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
    };
    static constexpr double DefaultRetention = 0.9;
    static constexpr int DefaultMaximumInterval = 36500; // days

    // What one answer leaves.
    struct TStep
    {
        TStudyMemory memory;
        int interval = 0; // whole days until due
        QDateTime due;    // UTC: the answer's time and the interval's days of 24 hours
    };

    // retention: the chance of recall an item is due at, in (0, 1].
    explicit TStudyScheduler(double retention = DefaultRetention, int maximumInterval = DefaultMaximumInterval);

    // The program's scheduler, which progress is worked out under unless
    // told otherwise: the defaults until the program sets the learner's
    // chosen retention, once, before it reads any progress.
    static TStudyScheduler Default();
    static void SetDefault(const TStudyScheduler &scheduler);

    double Retention() const { return m_retention; }

    // The answer given at now to an item whose memory was last answered at
    // last (not read while the memory is new). The days elapsed are those
    // between the two times' UTC dates, so two answers a few minutes apart
    // across a UTC midnight are a day apart, and a whole day's answers all
    // on the same day: those leave the stability where it was (a right
    // one) or lower it (a wrong one). A time before last counts as the same
    // day.
    TStep Answer(const TStudyMemory &memory, const QDateTime &last, const QDateTime &now, bool right) const;
    // The chance of recalling an item of this stability elapsedDays after
    // its last answer (any fraction of a day); 0 for a stability of 0.
    double Recall(double elapsedDays, double stability) const;
    // The chance of recalling at now an item last answered at last: after
    // the whole days of 24 hours between them, as the reference tells a
    // card's retrievability; 0 while the memory is new.
    double RecallAt(const TStudyMemory &memory, const QDateTime &last, const QDateTime &now) const;

private:
    double forgettingCurve(double elapsedDays, double stability) const;
    int nextInterval(double stability) const;

    double m_retention;
    double m_decay;
    double m_factor;
    double m_intervalModifier;
    int m_maximumInterval;
};
