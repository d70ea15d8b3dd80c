// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyProgress.h"

#include <QByteArray>

// Reads a progress file, the mirror of TStudyProgressWriter: its format
// first, then every answer, each member checked. The items are a summary
// for people and are worked out again from the answers, so only their
// shape is checked; a summary that disagrees is rewritten at the next save.
// Anything it cannot read stops it with an EStudyProgressError naming the
// place ("answers[3].time") and what is wrong there.
class TStudyProgressReader
{
public:
    static TStudyProgress Read(const QByteArray &bytes);
};
