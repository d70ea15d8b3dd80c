// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SysUtils.h"

#include "Exception.h"

namespace {

[[noreturn]] void formatError(const QString &pattern, const QString &what)
{
    throw Exception(QStringLiteral("Format '%1': %2").arg(pattern, what));
}

// A two-digit year field would make 1787 read "87"; every "yy" outside
// quoted text becomes "yyyy".
QString withFourDigitYear(const QString &pattern)
{
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u'y') {
            result += c;
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i + run < pattern.size() && pattern.at(i + run) == u'y')
            ++run;
        result += run == 2 ? QStringLiteral("yyyy") : QString(run, u'y');
        i += run;
    }
    return result;
}

QString shortDatePattern(const QLocale &locale)
{
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    // Where the environment names no locale (C, POSIX or nothing), Qt answers
    // with the pattern of its C locale, which no regional setting shares.
    if (pattern == QLocale::c().dateFormat(QLocale::ShortFormat))
        return QStringLiteral("M/d/yyyy");
    return withFourDigitYear(pattern);
}

} // namespace

QString Format(const QString &pattern, std::initializer_list<TFormatArg> args)
{
    QString result;
    auto next = args.begin();
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c != u'%') {
            result += c;
            continue;
        }
        if (++i == pattern.size())
            formatError(pattern, QStringLiteral("'%' at the end"));
        const QChar directive = pattern.at(i);
        if (directive == u'%') {
            result += u'%';
            continue;
        }
        if (directive != u's' && directive != u'd')
            formatError(pattern, QStringLiteral("unknown directive '%%1'").arg(directive));
        if (next == args.end())
            formatError(pattern, QStringLiteral("too few arguments"));
        if (directive == u's') {
            const QString *text = std::get_if<QString>(&*next);
            if (!text)
                formatError(pattern, QStringLiteral("argument %1 is not a string").arg(next - args.begin() + 1));
            result += *text;
        } else {
            const qint64 *number = std::get_if<qint64>(&*next);
            if (!number)
                formatError(pattern, QStringLiteral("argument %1 is not an integer").arg(next - args.begin() + 1));
            result += QString::number(*number);
        }
        ++next;
    }
    if (next != args.end())
        formatError(pattern, QStringLiteral("too many arguments"));
    return result;
}

QString DateToStr(TDateTime value)
{
    return DateToStr(value, QLocale::system());
}

QString DateToStr(TDateTime value, const QLocale &locale)
{
    return locale.toString(DateTimeToDate(value), shortDatePattern(locale));
}
