// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Watches every event of the application it is loaded into; after the first
// paint cycle of any widget (painted and flushed to the display) it prints
// "first-frame <microseconds since the epoch>" on stderr, once. With
// FIRST_FRAME_QUIT=1 in the environment the application then quits, so that a
// profiler run covers exactly the start-up.
class FirstFrameStamp : public QObject
{
public:
    FirstFrameStamp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
