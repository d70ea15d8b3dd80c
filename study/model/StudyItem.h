// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "USState.h"

#include <QList>

#include <QString>
#include <QStringView>

#include <optional>

// What a round asks about: each kind is also the name a learner starts it by
// (pelmora --learn=capitals) and the name the progress file keeps.
#define PELMORA_STUDY_KINDS(X) \
    X(Find, "find")            \
    X(Name, "name")            \
    X(Capitals, "capitals")    \
    X(Symbols, "symbols")      \
    X(Compare, "compare")

enum class TStudyKind {
#define PELMORA_STUDY_KIND_ENUM(kind, name) kind,
    PELMORA_STUDY_KINDS(PELMORA_STUDY_KIND_ENUM)
#undef PELMORA_STUDY_KIND_ENUM
};

// Which way a kind asks, where it has more than one: the capital of a state
// or the state of a capital; which state has this symbol; which of two
// states is larger or entered the Union first. Find and Name have one way,
// None.
#define PELMORA_STUDY_FACETS(X)                      \
    X(None, "", TStudyKind::Find)                    \
    X(Capital, "capital", TStudyKind::Capitals)      \
    X(StateOfCapital, "state", TStudyKind::Capitals) \
    X(Nickname, "nickname", TStudyKind::Symbols)     \
    X(Motto, "motto", TStudyKind::Symbols)           \
    X(Flower, "flower", TStudyKind::Symbols)         \
    X(Bird, "bird", TStudyKind::Symbols)             \
    X(Tree, "tree", TStudyKind::Symbols)             \
    X(Song, "song", TStudyKind::Symbols)             \
    X(Larger, "area", TStudyKind::Compare)           \
    X(EnteredFirst, "union", TStudyKind::Compare)

enum class TStudyFacet {
#define PELMORA_STUDY_FACET_ENUM(facet, name, kind) facet,
    PELMORA_STUDY_FACETS(PELMORA_STUDY_FACET_ENUM)
#undef PELMORA_STUDY_FACET_ENUM
};

QStringView StudyKindName(TStudyKind kind);
std::optional<TStudyKind> StudyKindFromName(QStringView name);
QStringView StudyFacetName(TStudyFacet facet);
// The facet of this name within the kind; "" is None, the only facet of
// Find and Name.
std::optional<TStudyFacet> StudyFacetFromName(TStudyKind kind, QStringView name);

// One thing a learner can know: a state, asked about in one kind and one
// way. Each is scheduled on its own.
struct TStudyItem
{
    TUSState state = TUSState::Alabama;
    TStudyKind kind = TStudyKind::Find;
    TStudyFacet facet = TStudyFacet::None;

    // "Oregon capitals capital", "Ohio find": state key, kind and facet, the
    // name a progress file keeps the item's record under.
    QString Key() const;
    static std::optional<TStudyItem> FromKey(QStringView key);

    friend bool operator==(const TStudyItem &, const TStudyItem &) = default;
};

// The items of one kind, every state in each of its facets, in state order
// then facet order.
QList<TStudyItem> StudyItemsOf(TStudyKind kind);
