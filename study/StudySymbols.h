// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyItem.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The states' symbols as questions use them: nickname, motto, flower, bird,
// tree and song. Many are shared (the cardinal is the bird of seven states)
// or nearly so ("Pine" and "Southern Pine", "Robin" and "American robin"):
// a question names one thing and must offer no second state that has it.
class TStudySymbols
{
public:
    // The things the state's symbol of this facet names that a question may
    // ask about: each of "Heart of Dixie; Camellia State" apart. Not a note
    // in place of a symbol ("<New Jersey has no state song>"), nor one that
    // is just the state's name and so gives the answer away (Alabama's song
    // "Alabama"). Empty for a facet that is no symbol.
    static QStringList Askable(TUSState state, TStudyFacet facet);

    // Whether the state's symbol of this facet could be taken for the thing:
    // it names the same thing in any spelling, one names the other within it
    // ("White pine" in "Eastern white pine"), or, for a flower, bird or tree,
    // both are of one kind ("Willow goldfinch", "Eastern goldfinch").
    static bool Shares(TUSState state, TStudyFacet facet, QStringView thing);

    // The thing as a sentence names it after "the": "cardinal", in lower
    // case unless it opens with a name ("Baltimore oriole") or has one later
    // ("Black Hills spruce").
    static QString InProse(QStringView thing);
};
