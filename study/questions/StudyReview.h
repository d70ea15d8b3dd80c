// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DateTime.h"
#include "StudyItem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

// What the quiz may ask of the facts table, each fact checked against public
// sources. The facts window shows the table as it was collected, odd spots
// and all; a quiz that marks answers right may only teach what is true, so
// every fact it asks goes through here.
//
// A fact is asked as collected unless a row below says otherwise: a
// misprint (a misspelt word, a mistyped figure) is asked as it should read;
// a fact that is wrong (another thing, shifted from its neighbour, out of
// date) is not asked. Whatever holds the name of the state it belongs to
// ("Texas, Our Texas", "Hawaiian goose", the capital "Indianapolis") gives
// the answer away and is not asked either, though it stays the state's own,
// so no other question offers that state for it.
class TStudyReview
{
public:
    enum class TVerdict {
        Misprint, // asked as it should read
        LeftOut,  // not asked: wrong, out of date, or not to be confirmed
        Two,      // names two things at once: asked as a pair ("the … and the …")
    };

    // One fact, or one of a fact's several names, as the review found it.
    struct TRow
    {
        TUSState state;
        // The fact: a symbol's facet, Capital, Larger for the total area,
        // EnteredFirst for the day of entering the Union.
        TStudyFacet facet;
        TVerdict verdict;
        QStringView collected; // as the facts table has it; a figure in digits
        QStringView checked;   // as it should read; empty when left out
        QStringView why;
        QStringView source;
    };

    static std::span<const TRow> Rows();

    // The names the facts table gives the state's fact of this facet (a
    // symbol, or the capital), each of "Heart of Dixie; Camellia State"
    // apart, as collected, notes ("<Iowa has no song ...>") left out.
    static QList<QStringView> Collected(TUSState state, TStudyFacet facet);
    // The true names the state's symbol of this facet has, as they should
    // read: each of "Heart of Dixie; Camellia State" apart, misprints
    // mended, wrong ones and notes ("<Iowa has no song ...>") left out.
    static QStringList Things(TUSState state, TStudyFacet facet);
    // Those of them a question may ask: not one that gives the answer away.
    static QStringList Asked(TUSState state, TStudyFacet facet);
    // Whether the thing is a pair of things (Nevada's two trees).
    static bool NamesTwo(TUSState state, TStudyFacet facet, QStringView thing);

    // Whether the text holds the state's name or a word of it, at the start
    // of a word ("Carolina wren", "Indianapolis", "Alaska's Flag"), or a name
    // that stands for the state ("Hawaiian", "Little Rhody").
    static bool GivesAway(TUSState state, QStringView text);

    // Whether an item can be asked at all: a symbol with a name to ask, a
    // capital that does not hold its state's name.
    static bool CanAsk(const TStudyItem &item);

    // The figures a comparison teaches, as checked.
    static int TotalArea(TUSState state); // square miles
    static int LandArea(TUSState state);  // square miles
    static TDateTime EnteredUnion(TUSState state);
};
