// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyLevels.h"

#include "StudyLevelTexts.h"

#include <algorithm>

namespace {

// The level of `into` with one more item's record, or one more kind's level,
// taken in.
void Join(TStudyLevel &into, const TStudyLevel &part)
{
    // This comes before the return for a new part, so that an item never asked still marks the
    // whole as having new items, though it leaves level and due alone.
    into.someNew = into.someNew || part.someNew;
    if (part.IsNew())
        return;
    // Level 0 in `into` means nothing taken in yet, not a low level, so the first asked part
    // replaces it. Joining 4 and then 2 gives 2; std::min from the start would stay at 0.
    into.level = into.IsNew() ? part.level : std::min(into.level, part.level);
    if (!into.due.isValid() || part.due < into.due)
        into.due = part.due;
}

QString Next(const QDateTime &due, const QDateTime &now, const QTimeZone &zone)
{
    if (due <= now)
        return TStudyLevelTexts::DueNow();
    // Counts calendar dates in the zone, not spans of 24 hours: at 23:00, an item due at 01:00 is
    // one day off and reads as due tomorrow.
    const qint64 days = now.toTimeZone(zone).date().daysTo(due.toTimeZone(zone).date());
    if (days == 0)
        return TStudyLevelTexts::NextToday();
    if (days == 1)
        return TStudyLevelTexts::NextTomorrow();
    return TStudyLevelTexts::NextInDays(int(days));
}

} // namespace

TStudyLevels::TStudyLevels(const TStudyProgress &progress)
{
    for (auto it = progress.Records().cbegin(); it != progress.Records().cend(); ++it) {
        const std::optional<TStudyItem> item = TStudyItem::FromKey(it.key());
        if (item && !m_kindsAsked.contains(item->kind))
            m_kindsAsked.append(item->kind);
    }
    // The records come out of a hash in no set order; sorting gives the kind order that KindsAsked
    // and Summary show.
    std::sort(m_kindsAsked.begin(), m_kindsAsked.end());
    for (const TStudyKind kind : std::as_const(m_kindsAsked)) {
        for (const TStudyItem &item : StudyItemsOf(kind)) {
            const TStudyRecord record = progress.Record(item);
            // Goes through items never answered too, whose records are new: that is how someNew
            // gets set.
            Join(m_levels[{item.state, kind}], {record.Level(), record.IsNew(), record.due});
        }
    }
}

TStudyLevel TStudyLevels::Of(TUSState state) const
{
    TStudyLevel level;
    for (const TStudyKind kind : m_kindsAsked)
        Join(level, Of(state, kind));
    return level;
}

TStudyLevel TStudyLevels::Of(TUSState state, TStudyKind kind) const
{
    // A kind never asked has no entry, and this const lookup adds none.
    const auto it = m_levels.find({state, kind});
    return it != m_levels.end() ? it->second : TStudyLevel{0, true, {}};
}

QString TStudyLevels::Summary(TUSState state, const QDateTime &now, const QTimeZone &zone) const
{
    QStringList kinds;
    for (const TStudyKind kind : m_kindsAsked) {
        const TStudyLevel level = Of(state, kind);
        // A new level has no valid due time to count days to, so Next is left out for it.
        kinds.append(TStudyLevelTexts::KindSummary(kind, level.level, level.someNew,
                                                   level.IsNew() ? QString() : Next(level.due, now, zone)));
    }
    return TStudyLevelTexts::StateSummary(StateDisplayName(state), kinds);
}
