// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyFixture.h"

#include "StudyProgressReader.h"
#include "StudyProgressWriter.h"

#include <QTest>

Q_DECLARE_METATYPE(TStudyProgress)

// The progress file's text: what the writer makes, and that the reader
// reads it back to the same progress. What the reader refuses is in
// tst_studyprogressfile, where a refused file is set aside.
namespace {

TStudyAnswer Answer(const char *id, const QDateTime &when, const char *item, bool right, const QString &given)
{
    TStudyAnswer answer;
    answer.id = QUuid::fromString(QLatin1String(id));
    answer.when = when;
    answer.item = *TStudyItem::FromKey(QString::fromLatin1(item));
    answer.right = right;
    answer.given = given;
    return answer;
}

const QDateTime Ten = QDateTime(QDate(2026, 12, 17), QTime(10, 0), Qt::UTC);

TStudyProgress TwoAnswers()
{
    TStudyProgress progress;
    progress.Add(Answer("6f1c4a2e-1b3d-4c5e-8f70-9a1b2c3d4e5f", Ten, "Oregon capitals capital", true, "Salem"));
    progress.Add(Answer("0a9b8c7d-6e5f-4a3b-9c2d-1e0f9a8b7c6d", Ten.addMSecs(5250), "Idaho find", false, "Oregon"));
    return progress;
}

} // namespace

class tst_StudyProgressFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The file as people see it: the format, one answer a line in time
    // order, then each item's record by its key in key order.
    void shape_data()
    {
        QTest::addColumn<TStudyProgress>("progress");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no answers") << TStudyProgress() << QByteArray(R"({
    "format": 1,
    "answers": [],
    "items": {}
}
)");
        QTest::newRow("two answers") << TwoAnswers() << QByteArray(R"({
    "format": 1,
    "answers": [
        {"id": "6f1c4a2e-1b3d-4c5e-8f70-9a1b2c3d4e5f", "time": "2026-12-17T10:00:00.000Z", "item": "Oregon capitals capital", "right": true, "given": "Salem"},
        {"id": "0a9b8c7d-6e5f-4a3b-9c2d-1e0f9a8b7c6d", "time": "2026-12-17T10:00:05.250Z", "item": "Idaho find", "right": false, "given": "Oregon"}
    ],
    "items": {
        "Idaho find": {"box": 1, "due": "2026-12-18T10:00:05.250Z", "last": "2026-12-17T10:00:05.250Z", "right": 0, "wrong": 1},
        "Oregon capitals capital": {"box": 2, "due": "2026-12-20T10:00:00.000Z", "last": "2026-12-17T10:00:00.000Z", "right": 1, "wrong": 0}
    }
}
)");
    }
    void shape()
    {
        QFETCH(TStudyProgress, progress);
        QFETCH(QByteArray, text);
        QCOMPARE(TStudyProgressWriter::Write(progress), text);
        compareProgress(TStudyProgressReader::Read(text), progress);
    }

    // Whatever was given, in whatever order the answers came, reads back
    // the same and writes the same again.
    void roundTrip()
    {
        const QStringList given{
            {},
            QStringLiteral("Salem"),
            QStringLiteral("say \"Boise\"\\ or C:\\path"),
            QStringLiteral("two\nlines\tand a tab\x01"),
            QStringLiteral("Espa\u00f1ola \U0001F3D4 \u00e9t\u00e9"),
        };
        TStudyProgress progress;
        for (int n = 0; n < 60; ++n)
            progress.Add(madeAnswer(QStringLiteral("trip"), (n * 37) % 60, given[n % given.size()]));
        const QByteArray text = TStudyProgressWriter::Write(progress);
        const TStudyProgress read = TStudyProgressReader::Read(text);
        compareProgress(read, progress);
        QCOMPARE(TStudyProgressWriter::Write(read), text);
    }

    // The items are a summary for people: one that disagrees with the
    // answers is not believed.
    void itemsFollowTheAnswers()
    {
        QByteArray text = TStudyProgressWriter::Write(TwoAnswers());
        text = text.left(text.indexOf("\"items\"")) + R"("items": {"Ohio find": {"box": 5}, "Idaho find": 3}})";
        compareProgress(TStudyProgressReader::Read(text), TwoAnswers());
    }
};

QTEST_GUILESS_MAIN(tst_StudyProgressFormat)
#include "tst_studyprogressformat.moc"
