// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyCsv.h"

namespace {

bool LooksLikeFormula(const QString &text)
{
    static const QString Starts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && Starts.contains(text.front());
}

bool NeedsQuotes(const QString &text)
{
    return text.contains(u',') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
}

} // namespace

QString TStudyCsv::Field(const QString &text)
{
    QString field = LooksLikeFormula(text) ? u'\'' + text : text;
    if (NeedsQuotes(field))
        field = u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return field;
}

QByteArray TStudyCsv::Record(const QStringList &fields)
{
    QStringList written;
    for (const QString &field : fields)
        written.append(Field(field));
    return (written.join(u',') + QStringLiteral("\r\n")).toUtf8();
}
