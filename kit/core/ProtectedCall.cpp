// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProtectedCall.h"

#include "Exception.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace {

TErrorReporter &installedReporter()
{
    static TErrorReporter reporter;
    return reporter;
}

void report(const QString &message)
{
    if (const TErrorReporter &reporter = installedReporter())
        reporter(message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

void ProtectedCall(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const Exception &e) {
        report(e.Message());
    } catch (const std::exception &e) {
        report(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        report(QStringLiteral("Unknown error"));
    }
}

void SetErrorReporter(TErrorReporter reporter)
{
    installedReporter() = std::move(reporter);
}
