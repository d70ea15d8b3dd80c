// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DateTime.h"

#include <QLocale>
#include <QString>

#include <initializer_list>
#include <variant>

// One argument of Format: a string for "%s" or an integer for "%d".
using TFormatArg = std::variant<QString, qint64>;

// The pattern with each "%s" replaced by the next string argument, each "%d"
// by the next integer argument in plain decimal digits (no separators, no
// padding) and "%%" by a percent sign. Inserted text is never scanned again.
// An unknown directive, an argument of the wrong kind, or too few or too
// many arguments throws Exception.
QString Format(const QString &pattern, std::initializer_list<TFormatArg> args);

// The date part of value in the user's short-date pattern (the locale that
// LC_ALL, LC_TIME or LANG names), never a time of day. The year always has
// four digits; without regional settings (C, POSIX) the pattern is M/d/yyyy.
QString DateToStr(TDateTime value);
// The same in the short-date pattern of the given locale.
QString DateToStr(TDateTime value, const QLocale &locale);
