// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Exception.h"

// A fault in a layout, named by the layout and its line.
class ELayoutError : public Exception
{
public:
    ELayoutError(const QString &layout, int line, const QString &what)
        : Exception(QStringLiteral("%1:%2: %3").arg(layout).arg(line).arg(what)), m_line(line)
    {}

    int Line() const { return m_line; }

private:
    int m_line;
};
