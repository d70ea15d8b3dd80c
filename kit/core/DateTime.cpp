// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DateTime.h"

#include <cmath>

namespace {
// Made where it is needed: a QDate at namespace scope is built before main,
// where nothing could catch what its constructor throws.
QDate epoch()
{
    return QDate(1899, 12, 30);
}
} // namespace

TDateTime DateToDateTime(QDate date)
{
    return double(epoch().daysTo(date));
}

QDate DateTimeToDate(TDateTime value)
{
    // The date part of a negative value still counts whole days towards the
    // past: -1.25 is 29 December 1899, 6 a.m.
    return epoch().addDays(qint64(std::trunc(value)));
}
