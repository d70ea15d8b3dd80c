// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirstFrameStampPlugin.h"

#include "FirstFrameStamp.h"

// The application deletes what a generic plugin creates when it ends.
QObject *FirstFrameStampPlugin::create(const QString &name, const QString &)
{
    return name.compare(QLatin1String("firstframestamp"), Qt::CaseInsensitive) == 0 ? new FirstFrameStamp : nullptr;
}
