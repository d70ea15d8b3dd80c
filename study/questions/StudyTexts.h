// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyItem.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Every text the learner reads in a round, in one place for translators.
class TStudyTexts
{
    Q_DECLARE_TR_FUNCTIONS(TStudyTexts)

public:
    // The question and the sentence that answers it, for each way of asking.
    // Find, Name: %1 the state. Capitals: %1 the state, %2 the capital.
    // Symbols: %1 the state, %2 the symbol. Compare: the question names the
    // two states as offered; the fact names the answer first, then the
    // other, then the two figures (areas, dates) in the same order. A symbol
    // that names two things takes a plural verb.
    static QString Question(TStudyKind kind, TStudyFacet facet, const QStringList &args, bool two = false);
    static QString Fact(TStudyKind kind, TStudyFacet facet, const QStringList &args, bool two = false);

    static QString Quoted(const QString &text);                           // “Oreg”
    static QString Typographic(const QString &text);                      // L’Étoile du Nord
    static QString SquareMiles(int area);                                 // 97,132
    static QString Right();                                               // Right
    static QString Not(const QString &given);                             // Not Idaho
    static QString NoAnswer();                                            // No answer
    static QString Sentence(const QString &verdict, const QString &fact); // Right: Oregon is marked.

    static QString Again(const QString &question);                  // Again: Find Ohio on the map.
    static QString Progress(int number, int total, int right);      // Question 3 of 10, 2 right
    static QString AgainProgress(int number, int total, int right); // Again after question 3 of 10, 2 right
    static QString Score(int right, int total);                     // 8 of 10 right first time
    static QString AgainResults(const QStringList &verdicts);       // Not Idaho, Right
};
