// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirstFrameStamp.h"

#include <QCoreApplication>
#include <QEvent>

#include <chrono>
#include <cstdio>

FirstFrameStamp::FirstFrameStamp()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstFrameStamp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        QCoreApplication::instance()->removeEventFilter(this);
        // Queued: it runs once the paint cycle this event belongs to has
        // finished and its back buffer has gone to the display.
        QMetaObject::invokeMethod(
            this,
            [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::fprintf(
                    stderr, "first-frame %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
                std::fflush(stderr);
                if (qEnvironmentVariableIntValue("FIRST_FRAME_QUIT") == 1)
                    QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
