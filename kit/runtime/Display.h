// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QString>

// A display Qt would open the program's windows on: a platform plugin
// ("xcb", "wayland", "offscreen", ...) and the display the options or the
// environment name for it ("" when they name none).
struct TDisplay
{
    QString platform;
    QString name;
};

// The displays Qt tries, in its order: the -platform option's list, else
// QT_QPA_PLATFORM's, else Wayland where WAYLAND_DISPLAY or the session type
// says so, then X11 (Qt's default). X11's display is the -display option's,
// else DISPLAY.
QList<TDisplay> DisplaysToTry(const QProcessEnvironment &environment, const QString &platformOption,
                              const QString &displayOption);

// Whether the display answers: an X server lets us in, a Wayland
// compositor's socket takes a connection. Other platforms need no server.
bool DisplayAnswers(const TDisplay &display, const QProcessEnvironment &environment);
