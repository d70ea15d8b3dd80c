// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudySymbols.h"

#include "StudyReview.h"
#include "StudyTexts.h"
#include "StudyTyping.h"

#include <algorithm>
#include <iterator>

namespace {

struct TSymbolRow
{
    TStudyFacet facet;
    // Named by kind, last word last: two of one kind ("White oak", "Oak")
    // could be taken for each other.
    bool kindLast;
};

constexpr TSymbolRow Symbols[] = {
    {TStudyFacet::Nickname, false}, {TStudyFacet::Motto, false}, {TStudyFacet::Flower, true},
    {TStudyFacet::Bird, true},      {TStudyFacet::Tree, true},   {TStudyFacet::Song, false},
};

// The proper names within flowers, birds and trees, which keep their
// capitals in a sentence.
constexpr QStringView ProperNames[] = {
    u"American", u"Baltimore", u"Black Hills", u"Cherokee",       u"Chinese",
    u"Douglas",  u"Indian",    u"Sitka",       u"Rocky Mountain", u"Susan",
};

const TSymbolRow *rowOf(TStudyFacet facet)
{
    for (const TSymbolRow &row : Symbols)
        if (row.facet == facet)
            return &row;
    return nullptr;
}

bool like(QStringView a, QStringView b, bool kindLast)
{
    const QString x = StudyTypedForm(a), y = StudyTypedForm(b);
    const QString paddedX = u' ' + x + u' ', paddedY = u' ' + y + u' ';
    if (paddedX.contains(paddedY) || paddedY.contains(paddedX))
        return true;
    return kindLast && x.section(u' ', -1) == y.section(u' ', -1);
}

// Whether a proper name stands at this place of the text, whole.
qsizetype properNameAt(QStringView text, qsizetype at)
{
    if (at > 0 && text[at - 1].isLetter())
        return 0;
    for (const QStringView name : ProperNames)
        if (text.mid(at).startsWith(name) && (at + name.size() == text.size() || !text[at + name.size()].isLetter()))
            return name.size();
    return 0;
}

} // namespace

bool TStudySymbols::Shares(TUSState state, TStudyFacet facet, QStringView thing)
{
    const TSymbolRow *row = rowOf(facet);
    if (!row)
        return false;
    QStringList own = TStudyReview::Things(state, facet);
    for (const QStringView collected : TStudyReview::Collected(state, facet))
        own << collected.toString();
    return std::any_of(own.cbegin(), own.cend(), [&](const QString &each) { return like(each, thing, row->kindLast); });
}

QString TStudySymbols::InProse(QStringView thing)
{
    QString prose;
    prose.reserve(thing.size());
    for (qsizetype at = 0; at < thing.size();) {
        if (const qsizetype kept = properNameAt(thing, at)) {
            prose += thing.mid(at, kept);
            at += kept;
        } else {
            prose += thing[at++].toLower();
        }
    }
    return TStudyTexts::Typographic(prose);
}
