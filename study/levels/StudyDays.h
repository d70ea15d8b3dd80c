// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyProgress.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTimeZone>

// The answers given on one day.
struct TStudyDay
{
    QDate date;
    int right = 0;
    int wrong = 0;
};

// The answers of each of the last `count` days, oldest first, the last
// being the day of `now`: days of `zone`, each from one midnight there to
// the next, 23 or 25 hours long where the clocks change. Answers before the
// first day or after now's are left out.
QList<TStudyDay> StudyDays(const TStudyProgress &progress, const QDateTime &now,
                           const QTimeZone &zone = QTimeZone::systemTimeZone(), int count = 30);
