// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudySymbols.h"

#include "StateFacts.h"
#include "StudyTyping.h"

#include <algorithm>
#include <iterator>

namespace {

struct TSymbolRow
{
    TStudyFacet facet;
    QStringView TStateFacts::*text;
    // Named by kind, last word last: two of one kind ("White oak", "Oak")
    // could be taken for each other.
    bool kindLast;
};

constexpr TSymbolRow Symbols[] = {
    {TStudyFacet::Nickname, &TStateFacts::Nickname, false}, {TStudyFacet::Motto, &TStateFacts::Motto, false},
    {TStudyFacet::Flower, &TStateFacts::Flower, true},      {TStudyFacet::Bird, &TStateFacts::Bird, true},
    {TStudyFacet::Tree, &TStateFacts::Tree, true},          {TStudyFacet::Song, &TStateFacts::Song, false},
};

// Names that open a symbol and keep their capital within a sentence.
constexpr QStringView OpeningNames[] = {
    u"American", u"Baltimore", u"California", u"Carolina", u"Cherokee", u"Chinese",
    u"Colorado", u"Douglas",   u"Hawaiian",   u"Oregon",   u"Sitka",
};

const TSymbolRow *rowOf(TStudyFacet facet)
{
    for (const TSymbolRow &row : Symbols)
        if (row.facet == facet)
            return &row;
    return nullptr;
}

// The things a symbol names, notes left out.
QList<QStringView> thingsOf(TUSState state, const TSymbolRow &row)
{
    QList<QStringView> things;
    for (const QStringView thing : (StateFactsOf(state).*row.text).split(u"; "))
        if (!thing.startsWith(u'<'))
            things << thing;
    return things;
}

bool like(QStringView a, QStringView b, bool kindLast)
{
    const QString x = StudyTypedForm(a), y = StudyTypedForm(b);
    const QString paddedX = u' ' + x + u' ', paddedY = u' ' + y + u' ';
    if (paddedX.contains(paddedY) || paddedY.contains(paddedX))
        return true;
    return kindLast && x.section(u' ', -1) == y.section(u' ', -1);
}

} // namespace

QStringList TStudySymbols::Askable(TUSState state, TStudyFacet facet)
{
    const TSymbolRow *row = rowOf(facet);
    if (!row)
        return {};
    QStringList askable;
    for (const QStringView thing : thingsOf(state, *row))
        if (!StudyTypedMatches(thing, StateDisplayName(state)))
            askable << thing.toString();
    return askable;
}

bool TStudySymbols::Shares(TUSState state, TStudyFacet facet, QStringView thing)
{
    const TSymbolRow *row = rowOf(facet);
    if (!row)
        return false;
    for (const QStringView own : thingsOf(state, *row))
        if (like(own, thing, row->kindLast))
            return true;
    return false;
}

QString TStudySymbols::InProse(QStringView thing)
{
    QString prose = thing.toString();
    const bool nameLater = std::any_of(thing.begin() + 1, thing.end(), [](QChar c) { return c.isUpper(); });
    const QStringView first = thing.left(thing.indexOf(u' '));
    const bool nameFirst = std::find(std::begin(OpeningNames), std::end(OpeningNames), first) != std::end(OpeningNames);
    if (!prose.isEmpty() && !nameLater && !nameFirst)
        prose[0] = prose[0].toLower();
    return prose;
}
