// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LearnTexts.h"

#include <QLocale>

QString TLearnTexts::Title()
{
    return tr("Learn the States");
}

QString TLearnTexts::Choice(int number, const QString &text)
{
    // The mnemonic is the number, so Alt+1 answers as 1 does.
    return tr("&%1  %2").arg(number).arg(QString(text).replace(u'&', QStringLiteral("&&")));
}

QStringList TLearnTexts::ResultColumns()
{
    return {tr("Question"), tr("Your answer"), tr("Right answer"), tr("Result"), tr("Asked again")};
}

QString TLearnTexts::Score(const QString &score, qint64 ms)
{
    const qint64 seconds = (ms + 500) / 1000;
    const QString time = seconds < 60 ? tr("%1 s").arg(seconds) : tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    return tr("%1 in %2.").arg(score, time);
}

QString TLearnTexts::TypeHere(const QString &question)
{
    return tr("%1 Type the answer and press Enter.").arg(question);
}

QString TLearnTexts::Marked()
{
    return tr("marked");
}

QString TLearnTexts::MarkedState()
{
    return tr("The marked state");
}

QString TLearnTexts::MarkedBorders(const QStringList &states)
{
    if (states.isEmpty())
        return tr("marked; it borders no other state");
    if (states.size() == 1)
        return tr("marked; it borders %1").arg(states.first());
    return tr("marked; it borders %1 and %2").arg(states.mid(0, states.size() - 1).join(tr(", ")), states.last());
}

QString TLearnTexts::NoAnswerGiven()
{
    return tr("(none)");
}

QString TLearnTexts::ConfirmReset(const QString &path)
{
    return tr("Forget your progress and start again? It is kept aside, not deleted: your answers stay in %1, set "
              "aside with today’s date and time, and no longer count.")
        .arg(path);
}

QString TLearnTexts::Right()
{
    return tr("Right");
}

QString TLearnTexts::Wrong()
{
    return tr("Wrong");
}

QString TLearnTexts::DayName(QDate date)
{
    return QLocale(QLocale::English).toString(date, tr("dddd d MMMM"));
}

QString TLearnTexts::DayLabel(QDate date)
{
    return QLocale(QLocale::English).toString(date, tr("d MMM"));
}
