// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DateTime.h"

#include <cmath>

namespace {
const QDate kEpoch(1899, 12, 30);
}

TDateTime DateToDateTime(QDate date)
{
    return double(kEpoch.daysTo(date));
}

QDate DateTimeToDate(TDateTime value)
{
    // The date part of a negative value still counts whole days towards the
    // past: -1.25 is 29 December 1899, 6 a.m.
    return kEpoch.addDays(qint64(std::trunc(value)));
}
