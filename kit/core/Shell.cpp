// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Shell.h"

#include <QDesktopServices>
#include <QUrl>

bool ShellExecute(WId owner, const QString &verb, const QString &file)
{
    Q_UNUSED(owner);
    if (verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return false;
    return QDesktopServices::openUrl(QUrl(file));
}
