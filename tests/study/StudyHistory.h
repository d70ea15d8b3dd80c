// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyFixture.h"

#include <QStringList>

// A progress written as lines "Ohio capitals capital: ++-": each mark an
// answer to the item, right (+) or wrong (-), the first on StudyEpoch and
// each next one a day later.
inline TStudyProgress progressOf(const QStringList &history)
{
    TStudyProgress progress;
    for (const QString &line : history) {
        const qsizetype colon = line.indexOf(u':');
        const std::optional<TStudyItem> item = TStudyItem::FromKey(QStringView(line).left(colon));
        if (!item)
            qFatal("not an item: %s", qPrintable(line));
        const QString marks = line.mid(colon + 1).trimmed();
        for (qsizetype day = 0; day < marks.size(); ++day)
            progress.Add(answerTo(*item, daysLater(double(day)), marks[day] == u'+'));
    }
    return progress;
}
