// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyScheduler.h"

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

enum TGrade { Again = 1, Hard, Good, Easy };

constexpr const std::array<double, 21> &W = TStudyScheduler::DefaultWeights;
constexpr double MinStability = 0.001;
constexpr double MaxStability = 36500;

// JavaScript's Math.round, which the reference rounds by: halves go up,
// towards +infinity (std::round takes them away from zero), and nothing is
// lost adding 0.5 to a number just below a half.
double jsRound(double x)
{
    const double down = std::floor(x);
    return x - down >= 0.5 ? down + 1 : down;
}

double roundTo8(double x)
{
    return jsRound(x * 1e8) / 1e8;
}

double initStability(TGrade grade)
{
    return std::max(W[grade - 1], 0.1);
}

// Unclamped: Easy's is below 1, and mean reversion pulls towards it.
double initDifficulty(TGrade grade)
{
    return roundTo8(W[4] - std::exp((grade - 1) * W[5]) + 1);
}

double linearDamping(double deltaDifficulty, double oldDifficulty)
{
    return roundTo8(deltaDifficulty * (10 - oldDifficulty) / 9);
}

double meanReversion(double init, double current)
{
    return roundTo8(W[7] * init + (1 - W[7]) * current);
}

double nextDifficulty(double difficulty, TGrade grade)
{
    const double delta = -W[6] * (grade - 3);
    const double next = difficulty + linearDamping(delta, difficulty);
    return std::clamp(meanReversion(initDifficulty(Easy), next), 1.0, 10.0);
}

double nextRecallStability(double difficulty, double stability, double recall, TGrade grade)
{
    const double hardPenalty = grade == Hard ? W[15] : 1;
    const double easyBonus = grade == Easy ? W[16] : 1;
    return roundTo8(std::clamp(stability
                                   * (1
                                      + std::exp(W[8]) * (11 - difficulty) * std::pow(stability, -W[9])
                                            * (std::exp((1 - recall) * W[10]) - 1) * hardPenalty * easyBonus),
                               MinStability, MaxStability));
}

double nextForgetStability(double difficulty, double stability, double recall)
{
    return roundTo8(std::clamp(W[11] * std::pow(difficulty, -W[12]) * (std::pow(stability + 1, W[13]) - 1)
                                   * std::exp((1 - recall) * W[14]),
                               MinStability, MaxStability));
}

// With short-term memory off a miss never raises stability: the reference
// divides by e^(w17 * w18) only when it is on.
TStudyMemory nextState(const TStudyMemory &memory, double recall, TGrade grade)
{
    if (memory.IsNew())
        return {initStability(grade), std::clamp(initDifficulty(grade), 1.0, 10.0)};
    const double stability = grade == Again
                                 ? std::clamp(roundTo8(memory.stability), MinStability,
                                              nextForgetStability(memory.difficulty, memory.stability, recall))
                                 : nextRecallStability(memory.difficulty, memory.stability, recall, grade);
    return {stability, nextDifficulty(memory.difficulty, grade)};
}

} // namespace

TStudyScheduler::TStudyScheduler(double retention, int maximumInterval)
    : m_retention(retention), m_decay(-W[20]), m_factor(roundTo8(std::exp(std::pow(m_decay, -1) * std::log(0.9)) - 1)),
      m_intervalModifier(roundTo8((std::pow(retention, 1 / m_decay) - 1) / m_factor)),
      m_maximumInterval(maximumInterval)
{
    Q_ASSERT(retention > 0 && retention <= 1);
    Q_ASSERT(maximumInterval >= 1);
}

namespace {

TStudyScheduler &programScheduler()
{
    static TStudyScheduler scheduler;
    return scheduler;
}

} // namespace

TStudyScheduler TStudyScheduler::Default()
{
    return programScheduler();
}

void TStudyScheduler::SetDefault(const TStudyScheduler &scheduler)
{
    programScheduler() = scheduler;
}

TStudyScheduler::TStep TStudyScheduler::Answer(const TStudyMemory &memory, const QDateTime &last, const QDateTime &now,
                                               bool right) const
{
    const QDateTime nowUtc = now.toUTC();
    const qint64 elapsedDays = memory.IsNew() ? 0 : std::max<qint64>(0, last.toUTC().date().daysTo(nowUtc.date()));
    const double recall = memory.IsNew() ? 0 : forgettingCurve(double(elapsedDays), memory.stability);

    // The reference works out every grade's interval and then keeps them
    // in order, each at least a day past the one below: Again's at most
    // Hard's, Hard's past Again's, Good's past Hard's. So Good's interval
    // rests on Hard's stability too (on the day of an answer, when recall
    // is whole, Good and Hard leave the same stability and Good is asked a
    // day later), and at the maximum interval Good's is a day past it.
    const TStudyMemory again = nextState(memory, recall, Again);
    const TStudyMemory hard = nextState(memory, recall, Hard);
    const int againInterval = std::min(nextInterval(again.stability), nextInterval(hard.stability));
    const int hardInterval = std::max(nextInterval(hard.stability), againInterval + 1);

    TStep step;
    if (right) {
        step.memory = nextState(memory, recall, Good);
        step.interval = std::max(nextInterval(step.memory.stability), hardInterval + 1);
    } else {
        step.memory = again;
        step.interval = againInterval;
    }
    step.due = nowUtc + std::chrono::days(step.interval);
    return step;
}

double TStudyScheduler::Recall(double elapsedDays, double stability) const
{
    return stability > 0 ? forgettingCurve(elapsedDays, stability) : 0;
}

double TStudyScheduler::RecallAt(const TStudyMemory &memory, const QDateTime &last, const QDateTime &now) const
{
    if (memory.IsNew())
        return 0;
    constexpr qint64 Day = qint64(24) * 60 * 60 * 1000;
    const qint64 elapsed = last.msecsTo(now);
    // Whole days, rounded down as JavaScript's Math.floor does, and none
    // before the last answer.
    const qint64 days = elapsed >= 0 ? elapsed / Day : 0;
    return Recall(double(days), memory.stability);
}

double TStudyScheduler::forgettingCurve(double elapsedDays, double stability) const
{
    return roundTo8(std::pow(1 + m_factor * elapsedDays / stability, m_decay));
}

int TStudyScheduler::nextInterval(double stability) const
{
    return int(std::min(std::max(1.0, jsRound(stability * m_intervalModifier)), double(m_maximumInterval)));
}
