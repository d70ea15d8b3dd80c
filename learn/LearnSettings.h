// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What a learner can set for the learning window, kept in
// $XDG_CONFIG_HOME/pelmora/pelmora.conf (QSettings):
//
//   [learning]
//   desiredRetention=0.9
//
// the chance of recall at which an item is asked again: higher asks more
// often and forgets less. Only values from MinRetention to MaxRetention are
// taken; any other, or none, is the scheduler's default.
namespace LearnSettings {

inline constexpr double MinRetention = 0.7;
inline constexpr double MaxRetention = 0.97;

QString Path();
double DesiredRetention();
// Makes the desired retention the program's scheduler's
// (TStudyScheduler::SetDefault): before any progress is read.
void Apply();

} // namespace LearnSettings
