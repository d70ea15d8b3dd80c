// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyProgress.h"

#include <QDateTime>
#include <QTest>
#include <QUuid>

Q_DECLARE_METATYPE(TUSState)
Q_DECLARE_METATYPE(TStudyKind)
Q_DECLARE_METATYPE(TStudyFacet)
Q_DECLARE_METATYPE(TStudyItem)

// A fixed start for the clock the tests turn: no test reads the real one.
inline const QDateTime StudyEpoch = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

inline QDateTime daysLater(double days)
{
    return StudyEpoch.addSecs(qint64(days * 24 * 3600));
}

// An answer to the item at the time, right or not; `given` a state's key or
// the text given.
inline TStudyAnswer answerTo(const TStudyItem &item, const QDateTime &when, bool right, const QString &given = {})
{
    return {QUuid::createUuid(), when, item, right, given};
}
