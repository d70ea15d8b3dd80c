// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LearnCommands.h"

#include "SafeFile.h"
#include "StudyDatabase.h"
#include "StudyReport.h"

#include <cstdio>

namespace {

int Say(FILE *stream, const QString &line, int status)
{
    std::fputs(qPrintable(QStringLiteral("pelmora: %1\n").arg(line)), stream);
    return status;
}

} // namespace

int LearnCommands::WriteReport(const QString &folder, const QString &path, const QDateTime &now)
{
    // Read as it is, without writing or setting anything aside: a report
    // changes nothing of the progress.
    TStudyProgress progress;
    if (const std::optional<QString> wrong = TStudyDatabase::Read(folder, progress))
        return Say(stderr, *wrong, 1);
    if (const std::optional<QString> wrong = WriteStudyReport(path, progress, now))
        return Say(stderr, *wrong, 1);
    return 0;
}

int LearnCommands::ResetProgress(const QString &folder, const QDateTime &now)
{
    TStudyDatabase store(folder);
    // An older progress file is taken in first, so that its answers are set
    // aside with the rest.
    if (const std::optional<TStudyProgressFault> fault = store.Load(now))
        Say(stderr, fault->message, 0);
    if (!SafeFile::Taken(store.Path()))
        return Say(stdout, QStringLiteral("no progress to set aside in %1").arg(store.Path()), 0);
    int count = 0;
    if (const std::optional<TStudyProgressFault> fault = store.Reset(now, &count))
        return Say(stderr, fault->message, 1);
    return Say(stdout,
               QStringLiteral("progress set aside: %1 answers kept in %2 no longer count").arg(count).arg(store.Path()),
               0);
}
