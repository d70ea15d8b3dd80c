// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// Hands a file or address to the desktop's default handler, the way a
// classic shell call does: verb "open" with "mailto:..." starts the mail
// client, with "https://..." the browser. The address travels whole, as one
// QUrl through QDesktopServices, never through a command line. The owner is
// accepted for the classic call's shape; the desktop needs no owner window.
// Returns whether the desktop took the address; other verbs do nothing.
bool ShellExecute(WId owner, const QString &verb, const QString &file);
