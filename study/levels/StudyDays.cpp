// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyDays.h"

#include <algorithm>

QList<TStudyDay> StudyDays(const TStudyProgress &progress, const QDateTime &now, const QTimeZone &zone, int count)
{
    const QDate first = now.toTimeZone(zone).date().addDays(1 - count);
    QList<TStudyDay> days(count);
    for (int i = 0; i < count; ++i)
        days[i].date = first.addDays(i);

    // The answers are in time order: those before the first day are passed
    // over at once, however long the history.
    const QList<TStudyAnswer> &answers = progress.Answers();
    const QDateTime start = first.startOfDay(zone);
    auto it = std::lower_bound(answers.begin(), answers.end(), start,
                               [](const TStudyAnswer &answer, const QDateTime &time) { return answer.when < time; });
    for (; it != answers.end(); ++it) {
        const qint64 day = first.daysTo(it->when.toTimeZone(zone).date());
        if (day >= count)
            break;
        if (day >= 0)
            ++(it->right ? days[day].right : days[day].wrong);
    }
    return days;
}
