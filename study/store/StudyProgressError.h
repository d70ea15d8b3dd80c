// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Exception.h"

// A progress file that cannot be read, named by the place in it
// ("answers[3].time", "line 2", or nothing for the whole file) and what is
// wrong there.
class EStudyProgressError : public Exception
{
public:
    EStudyProgressError(const QString &where, const QString &what)
        : Exception(where.isEmpty() ? what : where + QStringLiteral(": ") + what)
    {}

    // A file of a later format than this program reads: whole, perhaps,
    // only not ours to read.
    static EStudyProgressError Newer(int format)
    {
        EStudyProgressError error(QStringLiteral("format"),
                                  QStringLiteral("%1 is a newer format than this program reads").arg(format));
        error.m_newer = true;
        return error;
    }

    bool IsNewer() const { return m_newer; }

private:
    bool m_newer = false;
};
