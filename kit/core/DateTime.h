// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>

// Days counted from 30 December 1899 (day 0, earlier days negative); the
// fraction is the time of day.
using TDateTime = double;

// Proleptic Gregorian, as QDate counts.
TDateTime DateToDateTime(QDate date);
QDate DateTimeToDate(TDateTime value);
