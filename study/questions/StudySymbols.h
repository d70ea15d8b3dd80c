// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyItem.h"

#include <QString>
#include <QStringView>

// The states' symbols as questions use them: nickname, motto, flower, bird,
// tree and song. Many are shared (the cardinal is the bird of seven states)
// or nearly so ("Pine" and "Southern Pine", "Robin" and "American robin"):
// a question names one thing and must offer no second state that has it.
class TStudySymbols
{
public:
    // Whether the state's symbol of this facet could be taken for the thing:
    // it names the same thing in any spelling, one names the other within it
    // ("White pine" in "Eastern white pine"), or, for a flower, bird or tree,
    // both are of one kind ("Willow goldfinch", "Eastern goldfinch"). Both
    // the symbol as checked and as the facts window shows it count, so a
    // question never offers a state whose facts seem to answer it.
    static bool Shares(TUSState state, TStudyFacet facet, QStringView thing);

    // The thing as a sentence names it after "the": in lower case but for
    // the proper names within ("cardinal", "American elm", "Black Hills
    // spruce", "black-eyed Susan"), and with a typographic apostrophe.
    static QString InProse(QStringView thing);
};
