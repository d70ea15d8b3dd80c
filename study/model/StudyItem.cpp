// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyItem.h"

#include <QList>

namespace {

// Turns study items into text keys and back, and lists the items of a kind. Two tables, expanded
// from the same macro lists as the enums, hold the names: a row's index is its enum value, so
// finding a name is plain indexing and finding a value is a search. Key and FromKey are each
// other's reverse and must change together, or records kept under old keys no longer parse.
struct KindRow
{
    TStudyKind kind;
    QStringView name;
};

constexpr KindRow Kinds[] = {
#define PELMORA_STUDY_KIND_ROW(kind, name) {TStudyKind::kind, u"" name},
    PELMORA_STUDY_KINDS(PELMORA_STUDY_KIND_ROW)
#undef PELMORA_STUDY_KIND_ROW
};

struct FacetRow
{
    TStudyFacet facet;
    QStringView name;
    TStudyKind kind; // None serves Find and Name alike
};

// Row order is also the facet order in which StudyItemsOf lists a state's items.
constexpr FacetRow Facets[] = {
#define PELMORA_STUDY_FACET_ROW(facet, name, kind) {TStudyFacet::facet, u"" name, kind},
    PELMORA_STUDY_FACETS(PELMORA_STUDY_FACET_ROW)
#undef PELMORA_STUDY_FACET_ROW
};

bool HasFacets(TStudyKind kind)
{
    return kind != TStudyKind::Find && kind != TStudyKind::Name;
}

} // namespace

QStringView StudyKindName(TStudyKind kind)
{
    return Kinds[std::size_t(kind)].name;
}

std::optional<TStudyKind> StudyKindFromName(QStringView name)
{
    for (const KindRow &row : Kinds)
        if (row.name == name)
            return row.kind;
    return std::nullopt;
}

QStringView StudyFacetName(TStudyFacet facet)
{
    return Facets[std::size_t(facet)].name;
}

std::optional<TStudyFacet> StudyFacetFromName(TStudyKind kind, QStringView name)
{
    // Answered before the search because the table's row for None carries the kind Find, so Name
    // would not find it there.
    if (!HasFacets(kind))
        return name.isEmpty() ? std::optional(TStudyFacet::None) : std::nullopt;
    for (const FacetRow &row : Facets)
        if (row.kind == kind && row.name == name)
            return row.facet;
    return std::nullopt;
}

QString TStudyItem::Key() const
{
    // FromKey splits at every space, so none of the parts may contain one.
    QString key = StateInfo(state).key.toString() + u' ' + StudyKindName(kind);
    if (facet != TStudyFacet::None)
        key += u' ' + StudyFacetName(facet);
    return key;
}

std::optional<TStudyItem> TStudyItem::FromKey(QStringView key)
{
    const QList<QStringView> words = key.split(u' ');
    if (words.size() < 2 || words.size() > 3)
        return std::nullopt;
    const std::optional<TUSState> state = StateFromKey(words[0]);
    const std::optional<TStudyKind> kind = StudyKindFromName(words[1]);
    if (!state || !kind)
        return std::nullopt;
    const std::optional<TStudyFacet> facet = StudyFacetFromName(*kind, words.size() == 3 ? words[2] : QStringView());
    // Leaves each item one spelling: "Ohio find " with a space at the end splits into three words,
    // the last one empty, and would otherwise pass as "Ohio find".
    if (!facet || (words.size() == 3 && *facet == TStudyFacet::None))
        return std::nullopt;
    return TStudyItem{*state, *kind, *facet};
}

QList<TStudyItem> StudyItemsOf(TStudyKind kind)
{
    QList<TStudyItem> items;
    for (const TUSStateInfo &info : USStates) {
        if (!HasFacets(kind)) {
            items.append({info.state, kind, TStudyFacet::None});
            continue;
        }
        for (const FacetRow &row : Facets)
            if (row.kind == kind)
                items.append({info.state, kind, row.facet});
    }
    return items;
}
