// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

class TStudyProgress;

// Writes a progress as a file, the mirror of TStudyProgressReader: the
// format, every answer in time order, and each answered item's record by
// its key, one answer or item a line so that people can read it too.
class TStudyProgressWriter
{
public:
    static QByteArray Write(const TStudyProgress &progress);
};
