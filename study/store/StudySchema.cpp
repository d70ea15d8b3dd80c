// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudySchema.h"

#include <array>

std::span<const QStringList> StudySchema::Steps()
{
    static const std::array<QStringList, Version> steps{
        // 0 to 1: answers, and the resets that set them aside.
        QStringList{
            QStringLiteral("CREATE TABLE reset ("
                           " id INTEGER PRIMARY KEY,"
                           " time INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE answer ("
                           " seq INTEGER PRIMARY KEY,"
                           " id TEXT NOT NULL UNIQUE,"
                           " time INTEGER NOT NULL,"
                           " item TEXT NOT NULL,"
                           " is_right INTEGER NOT NULL CHECK (is_right IN (0, 1)),"
                           " given TEXT NOT NULL,"
                           " reset INTEGER REFERENCES reset (id))"),
            // The answers that count, in the order stored, are read at every start.
            QStringLiteral("CREATE INDEX answer_counted ON answer (reset, seq)"),
        },
    };
    return steps;
}
