// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyAside.h"

#include "SafeFile.h"

#include <algorithm>

QString StudyAsideStem(const QString &path, const QString &why, const QDateTime &now)
{
    // The time is in UTC and whole seconds, so two calls within one second can give the same stem.
    return path + u'.' + why + u'-' + now.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss'Z'"));
}

QString StudyAsideName(const QString &path, const QString &why, const QDateTime &now, const QStringList &companions)
{
    const QString stem = StudyAsideStem(path, why, now);
    const auto taken = [&companions](const QString &name) {
        return SafeFile::Taken(name)
               || std::any_of(companions.cbegin(), companions.cend(),
                              [&name](const QString &suffix) { return SafeFile::Taken(name + suffix); });
    };
    QString aside = stem;
    // The first clash gives "-2", the next "-3". The number comes before a companion's suffix, so
    // one free name serves the file and its companions.
    for (int n = 2; taken(aside); ++n)
        aside = stem + u'-' + QString::number(n);
    return aside;
}
