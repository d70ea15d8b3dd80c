// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyItem.h"

#include <QCoreApplication>
#include <QString>

// Every text that tells what the learner knows, on the map of progress and
// in the report, in one place for translators.
class TStudyLevelTexts
{
    Q_DECLARE_TR_FUNCTIONS(TStudyLevelTexts)

public:
    // The word for a level: new, just started, learning, known, known well,
    // mastered (0 to TStudyRecord::TopLevel).
    static QString Level(int level);
    // The kind as a learner knows it: finding, naming, capitals, symbols,
    // comparing.
    static QString Kind(TStudyKind kind);

    // One kind's part of a state's summary: "capitals known well", with
    // ", some not asked yet" where some of its items are, then when it is
    // next asked (below) once any has been.
    static QString KindSummary(TStudyKind kind, int level, bool someNew, const QString &next);
    static QString DueNow();             // due now
    static QString NextToday();          // next today
    static QString NextTomorrow();       // next tomorrow
    static QString NextInDays(int days); // next in 6 days (2 or more)
    // "Ohio: capitals known well, next in 6 days; symbols new", the kinds'
    // parts joined; "Ohio: nothing asked yet" without any.
    static QString StateSummary(const QString &state, const QStringList &kinds);

    static QString Percent(double share); // 87% (of 0.87)
    static QString Right();               // right
    static QString Wrong();               // wrong

    // The report's page and its table.
    static QString Language();                      // en: the language of these texts
    static QString ReportTitle();                   // Progress report
    static QString ReportMade(const QString &when); // Made on 2026-03-02 09:00.
    static QString MapDescription();                // the map picture's alternative text
    static QString LegendTitle();                   // How well each state is known
    static QStringList ReportColumns();             // State, Kind, Facet, Level, Last answer, ...
    // Why a report was not written, on one line, naming the file.
    static QString ReportSuffix(const QString &path);
    static QString ReportUnwritable(const QString &path, const QString &why);
};
