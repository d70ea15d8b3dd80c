// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LearnSettings.h"

#include "StudyScheduler.h"

#include <QSettings>

namespace {

QSettings settings()
{
    return QSettings(QStringLiteral("pelmora"), QStringLiteral("pelmora"));
}

} // namespace

QString LearnSettings::Path()
{
    return settings().fileName();
}

double LearnSettings::DesiredRetention()
{
    bool number = false;
    const double retention = settings().value(QStringLiteral("learning/desiredRetention")).toDouble(&number);
    return number && retention >= MinRetention && retention <= MaxRetention ? retention
                                                                            : TStudyScheduler::DefaultRetention;
}

void LearnSettings::Apply()
{
    TStudyScheduler::SetDefault(TStudyScheduler(DesiredRetention()));
}
