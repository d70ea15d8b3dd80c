// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StudyAnswer.h"
#include "StudyProgress.h"

#include <QDateTime>
#include <QStringList>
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

// Answers made up for the tests, each named by a series and its number:
// the same name gives the same answer, id and all, in any process.
inline TStudyAnswer madeAnswer(const QString &series, int n, const QString &given = {})
{
    static const QUuid Space = QUuid::fromString(u"4f0c1b9e-2d7a-4e55-9a61-6c1f1b0e7d21");
    const QList<TStudyItem> items = StudyItemsOf(TStudyKind::Capitals);
    TStudyAnswer answer;
    answer.id = QUuid::createUuidV5(Space, series + u'/' + QString::number(n));
    answer.when = StudyEpoch.addMSecs(qint64(n) * 1234);
    answer.item = items[n % items.size()];
    answer.right = n % 3 != 0;
    answer.given = given;
    return answer;
}

inline QList<QUuid> idsOf(const QList<TStudyAnswer> &answers)
{
    QList<QUuid> ids;
    for (const TStudyAnswer &answer : answers)
        ids.append(answer.id);
    return ids;
}

// Whether two progresses hold the same answers, member for member, and
// the same records.
inline void compareProgress(const TStudyProgress &actual, const TStudyProgress &expected)
{
    QCOMPARE(actual.Answers().size(), expected.Answers().size());
    for (qsizetype i = 0; i < actual.Answers().size(); ++i) {
        const TStudyAnswer &a = actual.Answers()[i];
        const TStudyAnswer &e = expected.Answers()[i];
        QCOMPARE(a.id, e.id);
        QCOMPARE(a.when, e.when);
        QCOMPARE(a.when.timeSpec(), Qt::UTC);
        QCOMPARE(a.item.Key(), e.item.Key());
        QCOMPARE(a.right, e.right);
        QCOMPARE(a.given, e.given);
    }
    QCOMPARE(actual.Records().keys().size(), expected.Records().keys().size());
    for (auto it = expected.Records().cbegin(); it != expected.Records().cend(); ++it) {
        const TStudyRecord a = actual.Records().value(it.key());
        QCOMPARE(a.memory.stability, it->memory.stability);
        QCOMPARE(a.memory.difficulty, it->memory.difficulty);
        QCOMPARE(a.due, it->due);
        QCOMPARE(a.last, it->last);
        QCOMPARE(a.lastRight, it->lastRight);
        QCOMPARE(a.right, it->right);
        QCOMPARE(a.wrong, it->wrong);
    }
}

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
