// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>

// The factory the application installs (QAccessible::installFactory): every
// kit control is described by TAccessibleControl, or TAccessibleTableControl
// if its parts are a table's cells, and every other widget inside a kit
// control by TAccessibleInternal, but for those that keep Qt's own
// description.
QAccessibleInterface *AccessibleFactory(const QString &className, QObject *object);
