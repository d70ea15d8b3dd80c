// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyReview.h"

#include "StateFacts.h"

#include <algorithm>
#include <iterator>

using enum TUSState;
using TF = TStudyFacet;
using TV = TStudyReview::TVerdict;

namespace {

// Every fact the quiz asks was checked against public lists of the states'
// official symbols and the states' own pages where one looked off, the
// Census Bureau's 1990 areas (land, and land with inland, coastal and Great
// Lakes water, the territorial sea left out, which the totals here are) and
// the dates of the acts that admitted each state. Only what did not agree
// is listed; docs/quiz-facts.md tells the whole review.
// clang-format off
constexpr TStudyReview::TRow Rows[] = {
    {Delaware, TF::Nickname, TV::LeftOut, u"Delaware", {},
     u"The state's name, not a nickname: Delaware is the First State, also the Diamond State.",
     u"Delaware Public Archives, Delaware's state symbols (the First State)"},
    {Alabama, TF::Nickname, TV::LeftOut, u"Camellia State", {},
     u"Not to be confirmed: the state names none; the Heart of Dixie and the Yellowhammer State are its nicknames.",
     u"Alabama Department of Archives and History, official symbols and emblems of Alabama"},
    {Minnesota, TF::Nickname, TV::LeftOut, u"Golden State", {},
     u"California's nickname; Minnesota is the North Star State and the Gopher State.",
     u"Minnesota Legislative Reference Library, Minnesota state symbols"},
    {SouthDakota, TF::Nickname, TV::LeftOut, u"Coyote State", {},
     u"Out of date: the Mount Rushmore State took its place in 1992.",
     u"South Dakota Legislature, state symbols (the Mount Rushmore State, 1992)"},
    {Delaware, TF::Motto, TV::Misprint, u"Libert and independence", u"Liberty and independence",
     u"Misspelt.", u"Delaware Public Archives, Delaware's state symbols (the motto)"},
    {Illinois, TF::Motto, TV::Misprint, u"State sovereignty-national union", u"State sovereignty, national union",
     u"Punctuated as the seal has it.", u"Illinois Secretary of State, the state seal and its motto"},
    {Minnesota, TF::Motto, TV::Misprint, u"L'Etoile du Nord (The star of the north)",
     u"L'Étoile du Nord (The star of the north)",
     u"French, with its accent.", u"Minnesota Legislative Reference Library, the state seal and its motto"},
    {SouthCarolina, TF::Motto, TV::Misprint, u"Dum Spiro Spero (While I breath, I hope)",
     u"Dum Spiro Spero (While I breathe, I hope)",
     u"Misspelt.", u"South Carolina State Library, state symbols (the seal's mottoes)"},
    {NewHampshire, TF::Flower, TV::LeftOut, u"Purple finch", {},
     u"New Hampshire's bird, shifted a column; its flower is the purple lilac.",
     u"New Hampshire Revised Statutes, chapter 3 (state emblems); NH Almanac, state symbols"},
    {Oklahoma, TF::Flower, TV::LeftOut, u"Mistletoe", {},
     u"Out of date: the Oklahoma rose has been the state flower since 2004; mistletoe is the floral emblem.",
     u"Oklahoma Historical Society, state symbols (the Oklahoma rose, 2004; mistletoe, the floral emblem)"},
    {SouthCarolina, TF::Flower, TV::Misprint, u"Yellow jesamine", u"Yellow jessamine",
     u"Misspelt.", u"South Carolina State Library, state symbols (the yellow jessamine)"},
    {NewHampshire, TF::Bird, TV::LeftOut, u"White birch", {},
     u"New Hampshire's tree, shifted a column; its bird is the purple finch.",
     u"New Hampshire Revised Statutes, chapter 3 (state emblems); NH Almanac, state symbols"},
    {Iowa, TF::Bird, TV::Misprint, u"Easter goldfinch", u"Eastern goldfinch",
     u"Misspelt.", u"Iowa Official Register, state symbols (the eastern goldfinch, 1933)"},
    {Pennsylvania, TF::Bird, TV::Misprint, u"Roughed grouse", u"Ruffed grouse",
     u"Misspelt.", u"Pennsylvania General Assembly, state symbols (the ruffed grouse, 1931)"},
    {Alabama, TF::Tree, TV::LeftOut, u"Southern Pine", {},
     u"Out of date: the southern longleaf pine has been the state tree since 1997.",
     u"Alabama Department of Archives and History, official symbols (the longleaf pine, 1997)"},
    {NewHampshire, TF::Tree, TV::LeftOut, u"Cottonwood", {},
     u"Not New Hampshire's: its tree is the white birch (the cottonwood is Kansas's, Nebraska's and Wyoming's).",
     u"New Hampshire Revised Statutes, chapter 3 (state emblems); NH Almanac, state symbols"},
    {Nevada, TF::Tree, TV::Two, u"Single-leaf piñon and bristlecone pine", u"single-leaf piñon and the bristlecone pine",
     u"Two trees, both the state's since 1987.", u"Nevada Legislature, state symbols (the single-leaf piñon, 1959; the bristlecone pine, 1987)"},
    {Utah, TF::Tree, TV::LeftOut, u"Blue spruce", {},
     u"Out of date: the quaking aspen took the blue spruce's place in 2014.",
     u"Utah Code, state symbols (the quaking aspen, 2014)"},
    // Songs out of date, though each holds its state's name and would not be
    // asked for that alone.
    {Maryland, TF::Song, TV::LeftOut, u"Maryland, My Maryland", {},
     u"Repealed in 2021: Maryland has no state song.", u"Maryland State Archives, Maryland at a glance (the state song repealed, 2021)"},
    {Michigan, TF::Song, TV::LeftOut, u"Michigan, My Michigan", {},
     u"Never made official: the state song is \"My Michigan\" (1937).",
     u"Michigan Legislature, state symbols (Public Act 1937)"},
    {Mississippi, TF::Song, TV::LeftOut, u"Go, Mississippi", {},
     u"Out of date: \"One Mississippi\" took its place in 2022.", u"Mississippi Legislature (the state song, 2022)"},
    {RhodeIsland, TF::Song, TV::LeftOut, u"Rhode Island", {},
     u"Out of date: now the state march; the song is \"Rhode Island's It for Me\" (1996).",
     u"Rhode Island Secretary of State, state symbols (the state song, 1996)"},
    {Utah, TF::Song, TV::LeftOut, u"Utah, We Love Thee", {},
     u"Now the state hymn; the song is \"Utah…This Is the Place\" (2003).", u"Utah Code, state symbols (the state song and hymn, 2003)"},
    {Vermont, TF::Song, TV::LeftOut, u"Hail, Vermont", {},
     u"Out of date: \"These Green Mountains\" took its place in 2000.", u"Vermont Legislature, state symbols (the state song, 2000)"},
    {Virginia, TF::Song, TV::LeftOut, u"Carry Me Back to Old Virginia", {},
     u"Retired in 1997; the state songs are \"Our Great Virginia\" and \"Sweet Virginia Breeze\" (2015).",
     u"Virginia General Assembly (the state song emeritus, 1997; the state songs, 2015)"},
    {Nevada, TF::Larger, TV::Misprint, u"119567", u"110567",
     u"A mistyped digit: 119,567 would place Nevada fifth, where its rank is seventh.",
     u"Census Bureau, 1990 census of population and housing, land and water area of states"},
};
// clang-format on

// Names that stand for a state but do not open with a word of its own
// ("Hawaiian" does).
struct TStandIn
{
    TUSState state;
    QStringView name;
};

// Each is needed because the state's own words miss it: the apostrophe in Hawai'i breaks the match
// with Hawaii, and Rhody parts from Rhode at its last letter.
constexpr TStandIn StandIns[] = {
    {Hawaii, u"Hawai'i"},
    {RhodeIsland, u"Rhody"},
};

struct TColumn
{
    TStudyFacet facet;
    QStringView TStateFacts::*text;
};

// Both capital facets read the same field. A facet with no entry, such as Larger, has no text to
// split: Collected gives an empty list for it, and so do Things and Asked.
constexpr TColumn Columns[] = {
    {TF::Capital, &TStateFacts::Capital},   {TF::StateOfCapital, &TStateFacts::Capital},
    {TF::Nickname, &TStateFacts::Nickname}, {TF::Motto, &TStateFacts::Motto},
    {TF::Flower, &TStateFacts::Flower},     {TF::Bird, &TStateFacts::Bird},
    {TF::Tree, &TStateFacts::Tree},         {TF::Song, &TStateFacts::Song},
};

// The capital's two ways of asking are one fact.
TStudyFacet factOf(TStudyFacet facet)
{
    // rowOf and NamesTwo put the facet they are given through this, not the row's own, so a
    // correction to a capital has to be filed under Capital; a row under StateOfCapital would not
    // be found.
    return facet == TF::StateOfCapital ? TF::Capital : facet;
}

const TStudyReview::TRow *rowOf(TUSState state, TStudyFacet facet, QStringView collected)
{
    // The collected text must match exactly, case and accents included, as a single name from the
    // split list. A row off by one character is passed over, and the collected name is then used
    // unchanged.
    const auto it = std::find_if(std::begin(Rows), std::end(Rows), [&](const TStudyReview::TRow &row) {
        return row.state == state && row.facet == factOf(facet) && row.collected == collected;
    });
    return it == std::end(Rows) ? nullptr : &*it;
}

// Whether `word` opens a word of the text, case aside.
bool opensAWord(QStringView text, QStringView word)
{
    // Each place the word occurs is tried, since the first may lie inside another word. Kansas is
    // found in Arkansas at index 2, after an r, so it does not count there. The end of the word is
    // not checked, so Hawaiian counts for Hawaii.
    for (qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(word, at + 1, Qt::CaseInsensitive))
        if (at == 0 || !text[at - 1].isLetter())
            return true;
    return false;
}

int figure(TUSState state, TStudyFacet facet, int collected)
{
    // Figures are looked up as plain decimal text, so a row for one needs digits without
    // separators: 119567 finds Nevada's row under Larger and comes back as 110567. The temporary
    // string lasts until rowOf returns, and the row found does not refer to it.
    const TStudyReview::TRow *row = rowOf(state, facet, QString::number(collected));
    return row ? row->checked.toInt() : collected;
}

} // namespace

std::span<const TStudyReview::TRow> TStudyReview::Rows()
{
    // The qualifier is needed: inside the class, plain Rows names this method, not the table.
    return ::Rows;
}

QList<QStringView> TStudyReview::Collected(TUSState state, TStudyFacet facet)
{
    const auto column = std::find_if(std::begin(Columns), std::end(Columns),
                                     [&](const TColumn &each) { return each.facet == facet; });
    if (column == std::end(Columns))
        return {};
    // The views point into the state's facts and copy no text. Names are parted by a semicolon and
    // a space, so a semicolon alone does not split.
    QList<QStringView> collected = (StateFactsOf(state).*column->text).split(u"; ");
    collected.removeIf([](QStringView name) { return name.startsWith(u'<'); });
    return collected;
}

QStringList TStudyReview::Things(TUSState state, TStudyFacet facet)
{
    QStringList things;
    for (const QStringView collected : Collected(state, facet)) {
        // With no row the name stands as collected; a LeftOut row drops it; any other verdict puts
        // the checked text in its place. Iowa's Easter goldfinch becomes Eastern goldfinch, and
        // Delaware's nickname Delaware goes. The list can come out empty.
        const TRow *row = rowOf(state, facet, collected);
        if (!row)
            things << collected.toString();
        else if (row->verdict != TVerdict::LeftOut)
            things << row->checked.toString();
    }
    return things;
}

QStringList TStudyReview::Asked(TUSState state, TStudyFacet facet)
{
    QStringList asked = Things(state, facet);
    // Runs on the reviewed text, after corrections, and leaves Things itself whole: Oklahoma City
    // gives Oklahoma away, so it is not asked about, but it can still be offered among the choices
    // of another state's question.
    asked.removeIf([&](const QString &thing) { return GivesAway(state, thing); });
    return asked;
}

bool TStudyReview::NamesTwo(TUSState state, TStudyFacet facet, QStringView thing)
{
    // thing is compared with the checked text, so it has to come from Things or Asked; the
    // collected wording, or a form changed for prose, might not match. The Two verdict marks one
    // entry that names two things, as Nevada's tree does.
    return std::any_of(std::begin(::Rows), std::end(::Rows), [&](const TRow &row) {
        return row.verdict == TVerdict::Two && row.state == state && row.facet == factOf(facet) && row.checked == thing;
    });
}

bool TStudyReview::GivesAway(TUSState state, QStringView text)
{
    const QString name = StateDisplayName(state);
    // One word of the name is enough: for South Dakota, either South or Dakota at the start of a
    // word rules the text out.
    for (const QStringView word : QStringView(name).split(u' '))
        if (opensAWord(text, word))
            return true;
    return std::any_of(std::begin(StandIns), std::end(StandIns), [&](const TStandIn &standIn) {
        return standIn.state == state && opensAWord(text, standIn.name);
    });
}

bool TStudyReview::CanAsk(const TStudyItem &item)
{
    // Capitals and symbols need at least one text that does not give the state away.
    // TStudyQuestions::Make draws a symbol from the same list, so true here means its draw has
    // something to pick. Which pairs can be compared is left to TStudyQuestions::CanCompare.
    switch (item.kind) {
    case TStudyKind::Capitals:
    case TStudyKind::Symbols:
        return !Asked(item.state, item.facet).isEmpty();
    default:
        return true;
    }
}

int TStudyReview::TotalArea(TUSState state)
{
    // Corrections to the total are filed under Larger. CanCompare, the choice of the answer and
    // the figure shown all read the total through here, so they go by one number.
    return figure(state, TF::Larger, StateFactsOf(state).TotalArea);
}

int TStudyReview::LandArea(TUSState state)
{
    // Read without the table: a Larger row holds a total, and applying it here would mix the two
    // areas.
    return StateFactsOf(state).LandArea;
}

TDateTime TStudyReview::EnteredUnion(TUSState state)
{
    // Also read without the table, so a row listed for a date would have no effect here.
    return StateFactsOf(state).EnteredUnionDate;
}
