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

// The text of the file is made in one piece, each part appended where it
// goes: a file of thousands of answers is written after every answer.
using TMembers = std::initializer_list<std::pair<QLatin1String, QByteArray>>;

QByteArray Quoted(const QString &text)
{
    // Nearly every text is plain (ids, times, keys, most given answers) and
    // goes between quotes as it is; any other takes Qt's own escaping,
    // without the list it has to stand in.
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\';
    });
    if (plain)
        return '"' + text.toLatin1() + '"';
    const QByteArray list = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}

QByteArray TimeText(const QDateTime &when)
{
    return '"' + when.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '"';
}

void AppendName(QByteArray &out, QLatin1String name)
{
    out += '"';
    out.append(name.data(), name.size());
    out += "\": ";
}

// {"a": 1, "b": "x"}: the members in the order given, on one line.
void AppendObject(QByteArray &out, TMembers members)
{
    out += '{';
    const char *between = "";
    for (const auto &[name, value] : members) {
        out += between;
        between = ", ";
        AppendName(out, name);
        out += value;
    }
    out += '}';
}

// A list or an object of the file's top level: one entry a line, indented
// under it.
template<typename Entries, typename AppendEntry>
void AppendLines(QByteArray &out, char open, const Entries &entries, AppendEntry appendEntry, char close)
{
    out += open;
    const char *between = "\n        ";
    for (const auto &entry : entries) {
        out += between;
        between = ",\n        ";
        appendEntry(entry);
    }
    if (!entries.isEmpty())
        out += "\n    ";
    out += close;
}

void AppendAnswer(QByteArray &out, const TStudyAnswer &answer)
{
    AppendObject(out, {
                          {Id, '"' + answer.id.toByteArray(QUuid::WithoutBraces) + '"'},
                          {Time, TimeText(answer.when)},
                          {Item, Quoted(answer.item.Key())},
                          {Right, answer.right ? "true" : "false"},
                          {Given, Quoted(answer.given)},
                      });
}

void AppendRecord(QByteArray &out, const QString &key, const TStudyRecord &record)
{
    out += Quoted(key) + ": ";
    AppendObject(out, {
                          {Box, QByteArray::number(record.Level())},
                          {Due, TimeText(record.due)},
                          {Last, TimeText(record.last)},
                          {RightCount, QByteArray::number(record.right)},
                          {WrongCount, QByteArray::number(record.wrong)},
                      });
}

} // namespace

QByteArray TStudyProgressWriter::Write(const TStudyProgress &progress)
{
    QStringList keys = progress.Records().keys();
    std::sort(keys.begin(), keys.end());

    QByteArray out;
    constexpr qsizetype LineLength = 160; // about, for either kind of line
    out.reserve((progress.Answers().size() + keys.size() + 1) * LineLength);
    out += "{\n    ";
    AppendName(out, Format);
    out += QByteArray::number(Version) + ",\n    ";
    AppendName(out, Answers);
    AppendLines(out, '[', progress.Answers(), [&](const TStudyAnswer &answer) { AppendAnswer(out, answer); }, ']');
    out += ",\n    ";
    AppendName(out, Items);
    AppendLines(
        out, '{', keys, [&](const QString &key) { AppendRecord(out, key, progress.Records().value(key)); }, '}');
    out += "\n}\n";
    return out;
}
