// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Something the learner is told once about their progress file, in one
// message box: the message names the file and what is wrong with it.
struct TStudyProgressFault
{
    enum class TKind {
        // The file could not be read; it was set aside (see aside) and a new
        // one begun, or, where it could not be set aside, nothing is saved.
        Unreadable,
        // A newer program wrote the file: it is left alone, nothing is saved.
        Newer,
        // The file or its folder cannot be written: nothing is saved.
        Unwritable,
    };

    TKind kind = TKind::Unreadable;
    QString message;
    QString aside; // where an unreadable file now is; empty if it stayed
};
