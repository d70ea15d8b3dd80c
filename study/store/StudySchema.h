// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <span>

// The progress database's tables, version by version. A database says its
// version in PRAGMA user_version: 0 is a database with nothing in it yet,
// and each step of Steps() takes the version before it to the next, in the
// transaction that sets the new version. A database of a later version than
// Version was made by a newer program and is never written.
//
// Version 1:
//   answer  every answer, in the order stored (seq): its own id (a UUID, by
//           which two copies' answers are told apart), when it was given
//           (milliseconds since 1970-01-01T00:00Z), the item's key ("Ohio
//           capitals capital"), whether it was right, what was given, and
//           the reset that set it aside (none while it counts).
//   reset   each time the learner began again, and when.
// Learners and sets of states come as tables of their own, and a column of
// answer that names the learner, without changing what is there.
namespace StudySchema {

inline constexpr int Version = 1;

// The statements of each step: Steps()[v] takes version v to v + 1.
std::span<const QStringList> Steps();

} // namespace StudySchema
