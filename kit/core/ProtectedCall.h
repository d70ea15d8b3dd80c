// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

// The error boundary around event handlers: an exception a handler raises
// is reported and goes no further, so the message loop carries on.
void ProtectedCall(const std::function<void()> &handler);

// Who tells the user of an error that ProtectedCall stopped. The application
// installs its message box while it lives; with no reporter installed, the
// message is one line on standard error.
using TErrorReporter = std::function<void(const QString &message)>;
void SetErrorReporter(TErrorReporter reporter);
