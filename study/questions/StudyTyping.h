// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "USState.h"

#include <QString>
#include <QStringView>

#include <optional>

// How typed answers are told right: by the form that both the answer and
// what was typed come to. Case, accents, punctuation and the spaces around
// and between words count for nothing, and "Saint" is "St": "  saint paul"
// is "St. Paul", "santa fé" is "Santa Fe".
QString StudyTypedForm(QStringView text);
bool StudyTypedMatches(QStringView typed, QStringView answer);

// The state typed: its name or its two-letter code ("or", "New  York").
std::optional<TUSState> StudyTypedState(QStringView typed);
