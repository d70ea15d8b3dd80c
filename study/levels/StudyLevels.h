// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyProgress.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <map>
#include <utility>

// How well one state is known, in one kind or in all the kinds asked.
struct TStudyLevel
{
    // The lowest level of the items that have been asked; 0 (new) while
    // none has been.
    int level = 0;
    // Whether some items have never been asked.
    bool someNew = false;
    // When the first of the items asked is next due (UTC); invalid while
    // none has been asked.
    QDateTime due;

    bool IsNew() const { return level == 0; }
};

// What a learner knows, state by state, as the map of progress colours it.
//
// Only the kinds asked count: those with at least one answer, for any
// state. Over a state's items of those kinds, its level is the lowest level
// of the ones that have been asked, and it has items still new where some
// of them have not been; a state none of whose items has been asked is new.
// A kind never asked leaves every state as it was, so taking up symbols
// colours no state back to new.
class TStudyLevels
{
public:
    explicit TStudyLevels(const TStudyProgress &progress);

    // The kinds asked, in kind order.
    const QList<TStudyKind> &KindsAsked() const { return m_kindsAsked; }
    // Over the state's items of every kind asked.
    TStudyLevel Of(TUSState state) const;
    // Over the state's items of this kind; new, with every item still new,
    // for a kind not asked.
    TStudyLevel Of(TUSState state, TStudyKind kind) const;

    // "Ohio: capitals known well, next in 6 days; symbols new": each kind
    // asked with its level, and for a kind some of whose items have been
    // asked, when it is next due, counted in days of `zone` from `now`.
    QString Summary(TUSState state, const QDateTime &now, const QTimeZone &zone = QTimeZone::systemTimeZone()) const;

private:
    QList<TStudyKind> m_kindsAsked;
    std::map<std::pair<TUSState, TStudyKind>, TStudyLevel> m_levels; // for the kinds asked
};
