// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The name a progress file is set aside to, beside itself with why and the
// time ("progress.json.corrupt-2026-12-17T09-30-00Z"). StudyAsideStem is
// that name; StudyAsideName adds a number after it while the name, or the
// name of one of its companions (a database's "-wal"), is taken: a file set
// aside is never overwritten.
QString StudyAsideStem(const QString &path, const QString &why, const QDateTime &now);
QString StudyAsideName(const QString &path, const QString &why, const QDateTime &now,
                       const QStringList &companions = {});
