// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyFixture.h"

#include "FileKinds.h"
#include "FullDisk.h"
#include "MapGeometry.h"
#include "StudyLevelColors.h"
#include "StudyLevelTexts.h"
#include "StudyReport.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

// The progress report: its table read back as a spreadsheet and as a
// browser would read it, texts that look like formulas or markup made
// harmless, and a file written whole or not at all.
namespace {

const QTimeZone NewYork("America/New_York");
const QStringList History{"Ohio capitals capital: ++", "NewYork find: -"};

// The table as Python's csv module reads it.
QList<QStringList> ReadCsv(const QByteArray &csv)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, io, json, sys\n"
                                 "rows = csv.reader(io.TextIOWrapper(sys.stdin.buffer, encoding='utf-8', newline=''))\n"
                                 "print(json.dumps(list(rows)))")});
    python.write(csv);
    python.closeWriteChannel();
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        qWarning("python3: %s", python.readAllStandardError().constData());
    QList<QStringList> rows;
    for (const QJsonValue row : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        rows.append(row.toVariant().toStringList());
    return rows;
}

// What a page shows, read as XML: every element closed, every text
// escaped. The element names, the texts of the title, the legend and the
// table's cells, and the picture's source.
struct Page
{
    QString error;
    QSet<QString> elements;
    QStringList sources; // every src or href
    QString title;
    QStringList legend;
    QStringList header;
    QList<QStringList> rows;
};

Page ReadPage(const QByteArray &html)
{
    Page page;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        page.elements.insert(name);
        for (const char *reference : {"src", "href"})
            if (xml.attributes().hasAttribute(QLatin1String(reference)))
                page.sources.append(xml.attributes().value(QLatin1String(reference)).toString());
        if (name == u"title")
            page.title = xml.readElementText();
        else if (name == u"li")
            page.legend.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        else if (name == u"th")
            page.header.append(xml.readElementText());
        else if (name == u"tr" && !page.header.isEmpty())
            page.rows.append(QStringList());
        else if (name == u"td")
            page.rows.last().append(xml.readElementText());
    }
    if (xml.hasError())
        page.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return page;
}

QImage PictureOf(const QString &source)
{
    const QString prefix = QStringLiteral("data:image/png;base64,");
    if (!source.startsWith(prefix))
        return {};
    return QImage::fromData(QByteArray::fromBase64(source.mid(prefix.size()).toLatin1()), "PNG");
}

QRgb ColorAtSeed(const QImage &map, TUSState state)
{
    const TMapPoint seed = StateDrawing(state).seeds.front();
    return map.pixel(seed.x, seed.y) & 0xFFFFFF;
}

QRgb LevelColor(int box)
{
    return ColorToQRgb(StudyLevelColors[std::size_t(box)]) & 0xFFFFFF;
}

// Every name under the folder, with what stands there.
QStringList Everything(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        names.append(name + QStringLiteral(": ") + FileKinds::Kind(name));
    }
    names.sort();
    return names;
}

// Texts a translation might bring: formulas, markup, quotes, line breaks.
class TrickyTexts : public QTranslator
{
public:
    static inline const QHash<QString, QString> Texts{
        {"State", "=SUM(A1:A9)"},
        {"Kind", "+kind"},
        {"Facet", "-facet"},
        {"Level", "\tlevel"},
        {"Last answer", "\rlast"},
        {"Last result", "say \"hi\", <b>&amp;</b>"},
        {"Right", "two\nlines"},
        {"new", "=new"},
        {"Progress report", "<script>alert('x')</script> & \"more\""},
    };

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "TStudyLevelTexts") == 0 ? Texts.value(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_StudyReport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(NewYork.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty(), "python3 reads the table");
    }

    // A row per item of the kinds asked, state by state; the times those of
    // the zone; records ended by CRLF.
    void csv()
    {
        const TStudyReport report(progressOf(History), daysLater(3.5), NewYork);
        const QByteArray csv = report.Csv();
        const QList<QStringList> rows = ReadCsv(csv);
        QCOMPARE(rows.size(), 1 + 50 * 3);
        QCOMPARE(csv.count("\r\n"), rows.size());
        QCOMPARE(csv.count('\n'), rows.size());
        QCOMPARE(rows.first(), TStudyReport::Columns());
        QCOMPARE(rows.first(), (QStringList{"State", "Kind", "Facet", "Level", "Last answer", "Last result", "Right",
                                            "Wrong", "Next due", "Stability (days)", "Difficulty", "Recall now"}));
        QCOMPARE(rows.mid(1), report.Rows());
        const qsizetype newYork = 1 + 3 * int(TUSState::NewYork), ohio = 1 + 3 * int(TUSState::Ohio);
        // The model's figures: stability in days, difficulty, and the chance
        // of recall three whole days after the answer. (New York's clocks go
        // forward on 8 March.)
        QCOMPARE(rows[newYork], (QStringList{"New York", "find", "", "just started", "2026-03-02 04:00", "wrong", "0",
                                             "1", "2026-03-03 04:00", "0.21", "6.41", "66%"}));
        QCOMPARE(rows[newYork + 1].mid(0, 4), (QStringList{"New York", "capitals", "capital", "new"}));
        QCOMPARE(rows[ohio], (QStringList{"Ohio", "find", "", "new", "", "", "0", "0", "", "", "", ""}));
        QCOMPARE(rows[ohio + 1], (QStringList{"Ohio", "capitals", "capital", "known well", "2026-03-03 04:00", "right",
                                              "2", "0", "2026-03-10 05:00", "7.32", "2.11", "96%"}));
        QCOMPARE(rows[ohio + 2].mid(0, 4), (QStringList{"Ohio", "capitals", "state", "new"}));
    }

    // The page: well formed, with nothing from outside it; the map coloured
    // by level, its legend, and the same table.
    void html()
    {
        const TStudyReport report(progressOf(History), daysLater(3.5), NewYork);
        const Page page = ReadPage(report.Html());
        QCOMPARE(page.error, QString());
        const QSet<QString> known{"html",  "head",   "meta",  "title",      "style", "body", "h1",
                                  "p",     "figure", "img",   "figcaption", "ul",    "li",   "span",
                                  "table", "thead",  "tbody", "tr",         "th",    "td"};
        QVERIFY2(known.contains(page.elements), qPrintable(QStringList(page.elements.values()).join(u' ')));
        QCOMPARE(page.title, "Progress report");
        QCOMPARE(page.sources.size(), 1);

        const QImage map = PictureOf(page.sources.first());
        QCOMPARE(map.size(), QSize(MapWidth, MapHeight));
        QCOMPARE(ColorAtSeed(map, TUSState::Ohio), LevelColor(4));
        QCOMPARE(ColorAtSeed(map, TUSState::NewYork), LevelColor(1));
        QCOMPARE(ColorAtSeed(map, TUSState::Texas), LevelColor(0));
        QCOMPARE(page.legend, (QStringList{"new", "just started", "learning", "known", "known well", "mastered"}));

        QCOMPARE(page.header, TStudyReport::Columns());
        QCOMPARE(page.rows, report.Rows());
    }

    // Texts a translation brings are shown as they are: a spreadsheet runs
    // none as a formula, a browser none as markup.
    void trickyTexts()
    {
        TrickyTexts tricky;
        QVERIFY(QCoreApplication::installTranslator(&tricky));
        const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&tricky); });
        const TStudyReport report(progressOf(History), daysLater(3.5), NewYork);
        QCOMPARE(report.Rows()[3 * qsizetype(TUSState::Ohio)][3], "=new");

        const QList<QStringList> rows = ReadCsv(report.Csv());
        QCOMPARE(rows.first(),
                 (QStringList{"'=SUM(A1:A9)", "'+kind", "'-facet", "'\tlevel", "'\rlast", "say \"hi\", <b>&amp;</b>",
                              "two\nlines", "Wrong", "Next due", "Stability (days)", "Difficulty", "Recall now"}));
        QCOMPARE(rows[1 + 3 * int(TUSState::Ohio)][3], "'=new");

        const Page page = ReadPage(report.Html());
        QCOMPARE(page.error, QString());
        QVERIFY(!page.elements.contains("script"));
        QVERIFY(!page.elements.contains("b"));
        QCOMPARE(page.title, TrickyTexts::Texts["Progress report"]);
        // A reader of XML, as a browser, takes a CR in a text for a line end.
        QStringList header = report.Columns();
        header.replaceInStrings(u"\r"_qs, u"\n"_qs);
        QCOMPARE(page.header, header);
        QCOMPARE(page.rows, report.Rows());
    }

    // No answers yet: the header alone, a map with every state new.
    void noProgress()
    {
        const TStudyReport report({}, StudyEpoch, NewYork);
        QVERIFY(report.Rows().isEmpty());
        QCOMPARE(report.Csv(), "State,Kind,Facet,Level,Last answer,Last result,Right,Wrong,Next due,Stability "
                               "(days),Difficulty,Recall now\r\n");
        const Page page = ReadPage(report.Html());
        QCOMPARE(page.error, QString());
        QCOMPARE(page.header, TStudyReport::Columns());
        QVERIFY(page.rows.isEmpty());
        const QImage map = PictureOf(page.sources.value(0));
        for (const TUSStateInfo &state : USStates)
            QCOMPARE(ColorAtSeed(map, state.state), LevelColor(0));
    }

    // The suffix decides, in any case; a file that cannot be written is
    // told of on one line, naming it, and leaves nothing behind. Only a
    // regular file is replaced, through a link too: a folder, a pipe, a
    // device or a link to one of them, or to nothing, is left as it is.
    void write_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format"); // csv, html, or empty where it fails
        QTest::addColumn<QString>("why");
        const QString special = QStringLiteral("not a regular file");
        QTest::newRow("csv") << "report.csv" << "csv" << "";
        QTest::newRow("html in capitals") << "Report.HTML" << "html" << "";
        QTest::newRow("over a file") << "existing.csv" << "csv" << "";
        QTest::newRow("link to a file") << "to-file.csv" << "csv" << "";
        QTest::newRow("another suffix") << "report.txt" << "" << ".csv or .html";
        QTest::newRow("no suffix") << "report" << "" << ".csv or .html";
        QTest::newRow("no such folder") << "missing/report.csv" << "" << "No such file or directory";
        QTest::newRow("folder a file") << "file/report.csv" << "" << "";
        QTest::newRow("name of a folder") << "folder.html" << "" << special;
        QTest::newRow("pipe") << "pipe.csv" << "" << special;
        QTest::newRow("device") << "null.csv" << "" << special;
        QTest::newRow("link to a folder") << "to-folder.html" << "" << special;
        QTest::newRow("link to a pipe") << "to-pipe.csv" << "" << special;
        QTest::newRow("link to /dev/null") << "to-null.csv" << "" << special;
        QTest::newRow("link to /dev/full") << "to-full.csv" << "" << special;
        QTest::newRow("link to nothing") << "to-nothing.csv" << "" << special;
    }
    void write()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        QFETCH(QString, why);
        const QString folder = m_root.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder + "/folder.html"));
        for (const char *file : {"file", "existing.csv"}) {
            QFile put(folder + u'/' + QLatin1String(file));
            QVERIFY(put.open(QIODevice::WriteOnly));
            put.write("old");
        }
        QCOMPARE(::mkfifo(QFile::encodeName(folder + "/pipe.csv").constData(), 0666), 0);
        // The devices are copies of the system's where the test could
        // replace those (as root), else the system's own.
        QString null = folder + "/null.csv", full = folder + "/full";
        if (!FileKinds::CopyDevice("/dev/null", null)) {
            if (name == u"null.csv")
                QSKIP("no device of the test's own can be made (not root?)");
            null = QStringLiteral("/dev/null");
        }
        if (!FileKinds::CopyDevice("/dev/full", full))
            full = QStringLiteral("/dev/full");
        if ((name == u"to-null.csv" && !QFileInfo::exists(null))
            || (name == u"to-full.csv" && !QFileInfo::exists(full)))
            QSKIP("no such device here");
        const QList<std::pair<QString, QString>> links{
            {"to-file.csv", "existing.csv"}, {"to-folder.html", "folder.html"},
            {"to-pipe.csv", "pipe.csv"},     {"to-null.csv", null},
            {"to-full.csv", full},           {"to-nothing.csv", "nothing.csv"}};
        for (const auto &[link, target] : links)
            QVERIFY(QFile::link(target, folder + u'/' + link));
        const QStringList before = Everything(folder);
        const QString path = folder + u'/' + name;
        const TStudyProgress progress = progressOf(History);

        const std::optional<QString> error = WriteStudyReport(path, progress, daysLater(3.5), NewYork);
        if (!format.isEmpty()) {
            QVERIFY2(!error, qPrintable(error.value_or(QString())));
            QFile written(path);
            QVERIFY(written.open(QIODevice::ReadOnly));
            const TStudyReport report(progress, daysLater(3.5), NewYork);
            QCOMPARE(written.readAll(), format == u"csv" ? report.Csv() : report.Html());
            // What was there stays, a link as a link; a new name is the only new one.
            const QString made = path + QStringLiteral(": file");
            QStringList after = Everything(folder);
            if (!before.contains(made))
                after.removeOne(made);
            QCOMPARE(after, before);
            return;
        }
        QVERIFY(error);
        QVERIFY2(!error->contains(u'\n'), qPrintable(*error));
        QVERIFY2(error->contains(QDir::toNativeSeparators(path)), qPrintable(*error));
        QVERIFY2(error->contains(why), qPrintable(*error));
        QCOMPARE(Everything(folder), before);
    }

    // A full disk is told as the system tells it, and the file there stays
    // as it was: a report that fits in the buffer of the file being written
    // fails only as it is flushed.
    void fullDisk_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("csv") << "report.csv";
        QTest::newRow("html") << "report.html";
    }
    void fullDisk()
    {
        QFETCH(QString, name);
        const QString folder = m_root.filePath(QStringLiteral("full-") + QString::fromLatin1(QTest::currentDataTag()));
        FullDisk disk(folder);
        if (!disk.Error().isEmpty())
            QSKIP(qPrintable(disk.Error()));
        const QString path = folder + u'/' + name;
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QVERIFY(disk.Fill());
        const QStringList before = Everything(folder);

        const std::optional<QString> error = WriteStudyReport(path, progressOf(History), daysLater(3.5), NewYork);
        QVERIFY(error);
        QVERIFY2(error->contains(path + QStringLiteral(" cannot be written: No space left on device.")),
                 qPrintable(*error));
        QCOMPARE(Everything(folder), before);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), "old");
    }
};

QTEST_MAIN(tst_StudyReport)

#include "tst_studyreport.moc"
