// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

// What the command line does with a learner's progress without a window,
// each returning the program's exit status after one line at most: 0 done,
// 1 failed (on standard error).
namespace LearnCommands {

// Writes the report of the progress in `folder` to `path` (TStudyReport),
// an empty table when there is none yet. A progress database that cannot
// be read is reported and left as it is.
int WriteReport(const QString &folder, const QString &path, const QDateTime &now);
// Sets the answers that count in `folder` aside, kept in the database, and
// says how many; with none, says so.
int ResetProgress(const QString &folder, const QDateTime &now);

} // namespace LearnCommands
