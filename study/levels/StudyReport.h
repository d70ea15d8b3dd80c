// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyLevels.h"
#include "StudyProgress.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

// A learner's progress for a teacher to read: a table with a row for every
// item of the kinds asked (see TStudyLevels), in state order, then kind,
// then facet. Each row has the state, the kind and facet by the names the
// progress file keeps them under, the box and its level, the last answer's
// time and whether it was right, how often the item was answered right and
// wrong, and when it is next due. Times are of `zone`, to the minute
// ("2026-03-02 09:00"); an item not yet asked leaves them empty. No answers
// yet, no rows.
class TStudyReport
{
public:
    TStudyReport(const TStudyProgress &progress, const QDateTime &now,
                 const QTimeZone &zone = QTimeZone::systemTimeZone());

    static QStringList Columns();
    const QList<QStringList> &Rows() const { return m_rows; }

    // The table as comma-separated values (TStudyCsv), a header first.
    QByteArray Csv() const;
    // A page that holds everything it shows: the map of progress as a PNG
    // inside it, with a legend of the levels' colours, then the table. Every
    // text is escaped. The map's labels need a QGuiApplication.
    QByteArray Html() const;

    // Writes the report to the file as its suffix says, .csv or .html in any
    // case, whole or not at all: a file already there is replaced only by a
    // whole report, and only a regular file is (SafeFile::Write). Returns
    // what went wrong, on one line.
    std::optional<QString> Write(const QString &path) const;

private:
    TStudyLevels m_levels;
    QDateTime m_now;
    QTimeZone m_zone;
    QList<QStringList> m_rows;
};

// The report of `progress` at `now` written to `path`: see
// TStudyReport::Write.
std::optional<QString> WriteStudyReport(const QString &path, const TStudyProgress &progress, const QDateTime &now,
                                        const QTimeZone &zone = QTimeZone::systemTimeZone());
