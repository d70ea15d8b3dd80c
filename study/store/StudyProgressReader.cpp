// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyProgressReader.h"

#include "StudyProgressError.h"
#include "StudyProgressKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace StudyProgressKeys;

// Turns the bytes of a progress file into a TStudyProgress, or throws an EStudyProgressError that
// says where it stopped and why. Read parses the bytes, checks the format number and passes each
// entry of the answers list to ReadAnswer, which takes its fields through Member, so that presence
// and type are checked before a value is used. The place is handed down as text from helper to
// helper, so a fault deep in an answer is still named from the top of the file. The first fault
// ends the read, and no partly read progress is returned.
struct TypeRow
{
    QJsonValue::Type type;
    const char *name;
};

// Null and Undefined have no row, and TypeName gives an empty string for them; Member is asked
// only for the types listed here.
constexpr TypeRow TypeNames[] = {
    {QJsonValue::Bool, "true or false"}, {QJsonValue::Double, "a number"},  {QJsonValue::String, "a string"},
    {QJsonValue::Array, "a list"},       {QJsonValue::Object, "an object"},
};

QString TypeName(QJsonValue::Type type)
{
    for (const TypeRow &row : TypeNames)
        if (row.type == type)
            return QLatin1String(row.name);
    return {};
}

// A value as a message shows it: quoted, and cut short if long.
QString Shown(const QString &text)
{
    // Only text over 40 characters is cut: 41 are shown as the first 40 and an ellipsis.
    constexpr qsizetype Longest = 40;
    return u'"' + (text.size() > Longest ? text.left(Longest) + u'\u2026' : text) + u'"';
}

// "answers[3]" and "time" give "answers[3].time"; at the top level `where` is empty and the name
// stands alone.
QString Place(const QString &where, QLatin1String name)
{
    return where.isEmpty() ? QString(name) : where + u'.' + name;
}

// The member of this name, which must be there and of this type.
QJsonValue Member(const QJsonObject &object, const QString &where, QLatin1String name, QJsonValue::Type type)
{
    const QJsonValue value = object.value(name);
    // A missing member is reported at the object that lacks it, one of the wrong type at its own
    // place. A JSON null counts as present and fails the type check below.
    if (value.isUndefined())
        throw EStudyProgressError(where, QStringLiteral("no \"%1\"").arg(name));
    if (value.type() != type)
        throw EStudyProgressError(Place(where, name), QStringLiteral("not ") + TypeName(type));
    return value;
}

QString StringMember(const QJsonObject &object, const QString &where, QLatin1String name)
{
    return Member(object, where, name, QJsonValue::String).toString();
}

QJsonObject Document(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        const int line = int(bytes.left(error.offset).count('\n')) + 1;
        throw EStudyProgressError(QStringLiteral("line %1").arg(line),
                                  QStringLiteral("not JSON (%1)").arg(error.errorString()));
    }
    if (!document.isObject())
        throw EStudyProgressError({}, QStringLiteral("not a JSON object"));
    return document.object();
}

void CheckFormat(const QJsonObject &file)
{
    const double format = Member(file, {}, Format, QJsonValue::Double).toDouble();
    // 1.5 fails the first test, as int makes it 1; 0 and -1 fail the second.
    if (format != int(format) || format < 1)
        throw EStudyProgressError(Format, QStringLiteral("%1 is not a format").arg(format));
    // TStudyProgressFile tells this error from the others by IsNewer() and then leaves the file in
    // place instead of setting it aside.
    if (format > Version)
        throw EStudyProgressError::Newer(int(format));
}

TStudyAnswer ReadAnswer(const QJsonValue &value, const QString &where)
{
    if (!value.isObject())
        throw EStudyProgressError(where, QStringLiteral("not an object"));
    const QJsonObject object = value.toObject();
    TStudyAnswer answer;

    const QString id = StringMember(object, where, Id);
    // Text that is no UUID gives a null id. A null id must not get in: TStudyProgressFile takes
    // one to mean that the file held no answer.
    answer.id = QUuid::fromString(id);
    if (answer.id.isNull())
        throw EStudyProgressError(Place(where, Id), Shown(id) + QStringLiteral(" is not an id"));

    // A time without its zone would be read as local time, wherever the
    // file has been: only a time that says its zone is taken.
    const QString time = StringMember(object, where, Time);
    const QDateTime when = QDateTime::fromString(time, Qt::ISODateWithMs);
    if (!when.isValid() || when.timeSpec() == Qt::LocalTime)
        throw EStudyProgressError(Place(where, Time),
                                  Shown(time) + QStringLiteral(" is not a time such as \"2026-12-17T10:00:00.000Z\""));
    // "2026-12-17T12:00:00.000+02:00" is kept as 10:00 UTC.
    answer.when = when.toUTC();

    const QString key = StringMember(object, where, Item);
    const std::optional<TStudyItem> item = TStudyItem::FromKey(key);
    if (!item)
        throw EStudyProgressError(Place(where, Item), Shown(key) + QStringLiteral(" is not an item"));
    answer.item = *item;

    answer.right = Member(object, where, Right, QJsonValue::Bool).toBool();
    answer.given = StringMember(object, where, Given);
    return answer;
}

} // namespace

TStudyProgress TStudyProgressReader::Read(const QByteArray &bytes)
{
    const QJsonObject file = Document(bytes);
    // The format first: a newer file may be shaped otherwise throughout.
    CheckFormat(file);
    const QJsonArray answers = Member(file, {}, Answers, QJsonValue::Array).toArray();
    // Called for its checks alone: the items may be missing, but if present they must be an
    // object.
    if (file.contains(Items))
        Member(file, {}, Items, QJsonValue::Object);
    TStudyProgress progress;
    for (qsizetype i = 0; i < answers.size(); ++i)
        progress.Add(ReadAnswer(answers[i], QStringLiteral("answers[%1]").arg(i)));
    return progress;
}
