// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyProgressWriter.h"

#include "StudyProgress.h"
#include "StudyProgressKeys.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

using namespace StudyProgressKeys;

QByteArray Quoted(const QString &text)
{
    // Qt's own escaping, without the list the text had to stand in.
    const QByteArray list = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}

QByteArray TimeText(const QDateTime &when)
{
    return Quoted(when.toUTC().toString(Qt::ISODateWithMs));
}

QByteArray Boolean(bool value)
{
    return value ? "true" : "false";
}

QByteArray Member(QLatin1String name, const QByteArray &value)
{
    return '"' + QByteArray(name.data(), name.size()) + "\": " + value;
}

// {"a": 1, "b": "x"}: the members in the order given, on one line.
QByteArray Object(std::initializer_list<std::pair<QLatin1String, QByteArray>> members)
{
    QByteArray out = "{";
    for (const auto &[name, value] : members)
        out += (out.size() > 1 ? ", " : "") + Member(name, value);
    return out + '}';
}

// The inside of a list or an object of the file's top level: one entry a
// line, indented under it.
QByteArray Lines(const QList<QByteArray> &entries)
{
    if (entries.isEmpty())
        return {};
    return "\n        " + entries.join(",\n        ") + "\n    ";
}

QByteArray AnswerLine(const TStudyAnswer &answer)
{
    return Object({
        {Id, Quoted(answer.id.toString(QUuid::WithoutBraces))},
        {Time, TimeText(answer.when)},
        {Item, Quoted(answer.item.Key())},
        {Right, Boolean(answer.right)},
        {Given, Quoted(answer.given)},
    });
}

QByteArray RecordLine(const QString &key, const TStudyRecord &record)
{
    return Quoted(key) + ": "
        + Object({
               {Box, QByteArray::number(record.box)},
               {Due, TimeText(record.due)},
               {Last, TimeText(record.last)},
               {RightCount, QByteArray::number(record.right)},
               {WrongCount, QByteArray::number(record.wrong)},
        });
}

} // namespace

QByteArray TStudyProgressWriter::Write(const TStudyProgress &progress)
{
    QList<QByteArray> answers;
    answers.reserve(progress.Answers().size());
    for (const TStudyAnswer &answer : progress.Answers())
        answers.append(AnswerLine(answer));

    QStringList keys = progress.Records().keys();
    std::sort(keys.begin(), keys.end());
    QList<QByteArray> items;
    items.reserve(keys.size());
    for (const QString &key : std::as_const(keys))
        items.append(RecordLine(key, progress.Records().value(key)));

    return "{\n    " + Member(Format, QByteArray::number(Version))
        + ",\n    " + Member(Answers, '[' + Lines(answers) + ']')
        + ",\n    " + Member(Items, '{' + Lines(items) + '}') + "\n}\n";
}
