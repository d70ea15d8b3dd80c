// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyLevelTexts.h"

#include "StudyRecord.h"

#include <array>

namespace {

constexpr std::array<const char *, TStudyRecord::TopLevel + 1> Levels{
    QT_TRANSLATE_NOOP("TStudyLevelTexts", "new"),        QT_TRANSLATE_NOOP("TStudyLevelTexts", "just started"),
    QT_TRANSLATE_NOOP("TStudyLevelTexts", "learning"),   QT_TRANSLATE_NOOP("TStudyLevelTexts", "known"),
    QT_TRANSLATE_NOOP("TStudyLevelTexts", "known well"), QT_TRANSLATE_NOOP("TStudyLevelTexts", "mastered"),
};

struct TKindRow
{
    TStudyKind kind;
    const char *text;
};

constexpr TKindRow Kinds[] = {
    {TStudyKind::Find, QT_TRANSLATE_NOOP("TStudyLevelTexts", "finding")},
    {TStudyKind::Name, QT_TRANSLATE_NOOP("TStudyLevelTexts", "naming")},
    {TStudyKind::Capitals, QT_TRANSLATE_NOOP("TStudyLevelTexts", "capitals")},
    {TStudyKind::Symbols, QT_TRANSLATE_NOOP("TStudyLevelTexts", "symbols")},
    {TStudyKind::Compare, QT_TRANSLATE_NOOP("TStudyLevelTexts", "comparing")},
};

constexpr const char *Columns[] = {
    QT_TRANSLATE_NOOP("TStudyLevelTexts", "State"),
    QT_TRANSLATE_NOOP("TStudyLevelTexts", "Kind"),
    QT_TRANSLATE_NOOP("TStudyLevelTexts", "Facet"),
    QT_TRANSLATE_NOOP("TStudyLevelTexts", "Level"),
    QT_TRANSLATE_NOOP("TStudyLevelTexts", "Last answer"),
    QT_TRANSLATE_NOOP("TStudyLevelTexts", "Last result"),
    QT_TRANSLATE_NOOP("TStudyLevelTexts", "Right"),
    QT_TRANSLATE_NOOP("TStudyLevelTexts", "Wrong"),
    QT_TRANSLATE_NOOP("TStudyLevelTexts", "Next due"),
    // What the memory model makes of the item: the days until the chance of
    // recall falls to 90 %, how hard it is for this learner (1 to 10), and
    // the chance of recall at the report's time.
    QT_TRANSLATE_NOOP("TStudyLevelTexts", "Stability (days)"),
    QT_TRANSLATE_NOOP("TStudyLevelTexts", "Difficulty"),
    QT_TRANSLATE_NOOP("TStudyLevelTexts", "Recall now"),
};

} // namespace

QString TStudyLevelTexts::Level(int level)
{
    return tr(Levels[std::size_t(level)]);
}

QString TStudyLevelTexts::Kind(TStudyKind kind)
{
    for (const TKindRow &row : Kinds)
        if (row.kind == kind)
            return tr(row.text);
    Q_UNREACHABLE();
}

QString TStudyLevelTexts::KindSummary(TStudyKind kind, int level, bool someNew, const QString &next)
{
    QString text = tr("%1 %2").arg(Kind(kind), Level(level));
    if (level > 0 && someNew)
        text = tr("%1, some not asked yet").arg(text);
    if (!next.isEmpty())
        text = tr("%1, %2").arg(text, next);
    return text;
}

QString TStudyLevelTexts::Percent(double share)
{
    return tr("%1%").arg(qRound(share * 100));
}

QString TStudyLevelTexts::DueNow()
{
    return tr("due now");
}

QString TStudyLevelTexts::NextToday()
{
    return tr("next today");
}

QString TStudyLevelTexts::NextTomorrow()
{
    return tr("next tomorrow");
}

QString TStudyLevelTexts::NextInDays(int days)
{
    return tr("next in %1 days").arg(days);
}

QString TStudyLevelTexts::StateSummary(const QString &state, const QStringList &kinds)
{
    if (kinds.isEmpty())
        return tr("%1: nothing asked yet").arg(state);
    return tr("%1: %2").arg(state, kinds.join(tr("; ")));
}

QString TStudyLevelTexts::Right()
{
    return tr("right");
}

QString TStudyLevelTexts::Wrong()
{
    return tr("wrong");
}

QString TStudyLevelTexts::Language()
{
    //: The language code of the translation, as a web page names it.
    return tr("en");
}

QString TStudyLevelTexts::ReportTitle()
{
    return tr("Progress report");
}

QString TStudyLevelTexts::ReportMade(const QString &when)
{
    return tr("Made on %1.").arg(when);
}

QString TStudyLevelTexts::MapDescription()
{
    return tr("Map of the United States, each state coloured by how well it is known");
}

QString TStudyLevelTexts::LegendTitle()
{
    return tr("How well each state is known");
}

QStringList TStudyLevelTexts::ReportColumns()
{
    QStringList columns;
    for (const char *column : Columns)
        columns.append(tr(column));
    return columns;
}

QString TStudyLevelTexts::ReportSuffix(const QString &path)
{
    return tr("The progress report %1 cannot be written: its name must end in .csv or .html.").arg(path);
}

QString TStudyLevelTexts::ReportUnwritable(const QString &path, const QString &why)
{
    return tr("The progress report %1 cannot be written: %2.").arg(path, why);
}
