// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyReport.h"

#include "SafeFile.h"
#include "StudyCsv.h"
#include "StudyLevelColors.h"
#include "StudyLevelMap.h"
#include "StudyLevelTexts.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Turns a learner's progress into rows of text and gives them out as comma-separated values or as
// one HTML page with the map, its legend and the table. The constructor fills m_rows once, for one
// time and zone, and Csv and Html only read them, so both show the same figures. Write picks one
// of the two by the path's suffix and passes the bytes to SafeFile. Cells are kept as plain text:
// escaping is left to each output, to TableRow for the page and to TStudyCsv for the other.
constexpr QLatin1String TimeFormat{"yyyy-MM-dd HH:mm"};

// Goes into the page unescaped. The class names legend and swatch have to match those Html writes
// into the list of levels.
constexpr QLatin1String Style{
    "body { font-family: sans-serif; color: #000; background: #fff; margin: 1em; }\n"
    "img { max-width: 100%; height: auto; }\n"
    "figure { margin: 0 0 1em; }\n"
    "ul.legend { list-style: none; padding: 0; display: flex; flex-wrap: wrap; gap: 0.4em 1.5em; }\n"
    ".swatch { display: inline-block; width: 1.2em; height: 1.2em; margin-right: 0.4em; "
    "vertical-align: middle; border: 1px solid #000040; }\n"
    "table { border-collapse: collapse; font-variant-numeric: tabular-nums; }\n"
    "th, td { border: 1px solid #999; padding: 0.2em 0.6em; text-align: left; }\n"
    "thead th { background: #eee; }\n"};

// An invalid time, as an item never answered has, becomes an empty cell.
QString Time(const QDateTime &time, const QTimeZone &zone)
{
    return time.isValid() ? time.toTimeZone(zone).toString(TimeFormat) : QString();
}

// Figures of the model, with the digits a reader can use.
QString Figure(double value, int decimals)
{
    // QString::number ignores the user's locale, so the decimal sign is a point everywhere: 12.346
    // with two decimals gives 12.35.
    return QString::number(value, 'f', decimals);
}

QStringList Cells(const TStudyItem &item, const TStudyProgress &progress, const QDateTime &now, const QTimeZone &zone)
{
    const TStudyRecord record = progress.Record(item);
    // lastRight says something only once there is an answer; without the check for a new record,
    // an item never asked would show a result.
    const QString result = record.IsNew()     ? QString()
                           : record.lastRight ? TStudyLevelTexts::Right()
                                              : TStudyLevelTexts::Wrong();
    // The order here must follow that of TStudyLevelTexts::ReportColumns, as header and cells are
    // matched by position alone. For a new item the two counts read 0, while the figures of the
    // model stay empty.
    return {StateDisplayName(item.state),
            StudyKindName(item.kind).toString(),
            StudyFacetName(item.facet).toString(),
            TStudyLevelTexts::Level(record.Level()),
            Time(record.last, zone),
            result,
            QString::number(record.right),
            QString::number(record.wrong),
            Time(record.due, zone),
            record.IsNew() ? QString() : Figure(record.memory.stability, 2),
            record.IsNew() ? QString() : Figure(record.memory.difficulty, 2),
            record.IsNew() ? QString() : TStudyLevelTexts::Percent(progress.Recall(item, now))};
}

QString Escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString HexOf(TColor color)
{
    // The mask drops the alpha byte, and the padding keeps leading zeros: 0xFF0000FF becomes
    // #0000ff, where an unpadded number would give only two digits.
    return QStringLiteral("#%1").arg(ColorToQRgb(color) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// Escapes the cells but not the tag, which must therefore be a plain element name such as td.
QString TableRow(const QStringList &cells, const QString &tag)
{
    QString row = QStringLiteral("<tr>");
    for (const QString &cell : cells)
        row += u'<' + tag + u'>' + Escaped(cell) + QStringLiteral("</") + tag + u'>';
    return row + QStringLiteral("</tr>\n");
}

QString PngData(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Base64 is pure ASCII without quotes or angle brackets, so the result can stand in an
    // attribute unescaped.
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

} // namespace

TStudyReport::TStudyReport(const TStudyProgress &progress, const QDateTime &now, const QTimeZone &zone)
    : m_levels(progress), m_now(now), m_zone(zone)
{
    QList<TStudyItem> items;
    // Adds kind after kind in kind order. The sort by state must be a stable one to keep that
    // order, and the facets' order, within each state.
    for (const TStudyKind kind : m_levels.KindsAsked())
        items += StudyItemsOf(kind);
    // Each kind's items are in state order then facet order already.
    std::stable_sort(items.begin(), items.end(),
                     [](const TStudyItem &a, const TStudyItem &b) { return a.state < b.state; });
    // The cells are worked out now, so answers added to the progress later do not reach this
    // report.
    for (const TStudyItem &item : std::as_const(items))
        m_rows.append(Cells(item, progress, now, zone));
}

QStringList TStudyReport::Columns()
{
    return TStudyLevelTexts::ReportColumns();
}

QByteArray TStudyReport::Csv() const
{
    QByteArray csv = TStudyCsv::Record(Columns());
    for (const QStringList &row : m_rows)
        csv += TStudyCsv::Record(row);
    return csv;
}

QByteArray TStudyReport::Html() const
{
    const QImage map = StudyLevelMap(m_levels);
    QString page = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\"/>\n")
                       .arg(Escaped(TStudyLevelTexts::Language()));
    page += QStringLiteral("<title>") + Escaped(TStudyLevelTexts::ReportTitle()) + QStringLiteral("</title>\n");
    page += QStringLiteral("<style>\n") + Style + QStringLiteral("</style>\n</head>\n<body>\n");
    page += QStringLiteral("<h1>") + Escaped(TStudyLevelTexts::ReportTitle()) + QStringLiteral("</h1>\n");
    page += QStringLiteral("<p>") + Escaped(TStudyLevelTexts::ReportMade(Time(m_now, m_zone)))
            + QStringLiteral("</p>\n");

    // Each arg call fills the lowest marker left in the text so far. The picture's data holds no
    // percent sign, so it brings in no marker for the later calls, and the description, which
    // might, comes last.
    page += QStringLiteral("<figure>\n<img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\"/>\n")
                .arg(PngData(map))
                .arg(map.width())
                .arg(map.height())
                .arg(Escaped(TStudyLevelTexts::MapDescription()));
    page += QStringLiteral("<figcaption>\n<p>") + Escaped(TStudyLevelTexts::LegendTitle())
            + QStringLiteral("</p>\n<ul class=\"legend\">\n");
    // Runs up to and including TopLevel, so StudyLevelColors needs TopLevel + 1 entries. Both
    // texts go into one arg call, which does not look for markers in what it has just put in.
    for (int level = 0; level <= TStudyRecord::TopLevel; ++level)
        page += QStringLiteral("<li><span class=\"swatch\" style=\"background-color: %1\"></span>%2</li>\n")
                    .arg(HexOf(StudyLevelColors[std::size_t(level)]), Escaped(TStudyLevelTexts::Level(level)));
    page += QStringLiteral("</ul>\n</figcaption>\n</figure>\n");

    page += QStringLiteral("<table>\n<thead>\n") + TableRow(Columns(), QStringLiteral("th"))
            + QStringLiteral("</thead>\n<tbody>\n");
    for (const QStringList &row : m_rows)
        page += TableRow(row, QStringLiteral("td"));
    page += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
    // The encoding has to agree with the charset named in the page's head.
    return page.toUtf8();
}

std::optional<QString> TStudyReport::Write(const QString &path) const
{
    // Only for messages; the file itself is opened by the path as given.
    const QString shown = QDir::toNativeSeparators(path);
    // Takes what follows the last dot, in lower case: "march.v2.HTML" gives html. A path without a
    // suffix gives an empty one and is refused before any report is built.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != u"csv" && suffix != u"html")
        return TStudyLevelTexts::ReportSuffix(shown);
    const QByteArray bytes = suffix == u"csv" ? Csv() : Html();
    // The reason may span several lines; simplified() turns each run of white space into one
    // space, which keeps the message on one line.
    if (const std::optional<QString> why = SafeFile::Write(path, bytes))
        return TStudyLevelTexts::ReportUnwritable(shown, why->simplified());
    return std::nullopt;
}

std::optional<QString> WriteStudyReport(const QString &path, const TStudyProgress &progress, const QDateTime &now,
                                        const QTimeZone &zone)
{
    return TStudyReport(progress, now, zone).Write(path);
}
