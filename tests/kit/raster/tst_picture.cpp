// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Picture.h"

#include <QTest>

#include <QFile>
#include <QTemporaryDir>

// Writes one tiny XPM under several file names, then checks what ReadPicture makes of each path
// and of a compiled-in resource. The data rows point into the temporary directory, so initTestCase
// must fill it first. The last slot inspects the whole process, so its result depends on the reads
// before it.
class tst_Picture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void read_data();
    void read();
    void loadsNoImagePlugin();

private:
    QTemporaryDir m_dir;
};

namespace {

// The header gives 2 columns, 1 row, 2 colours and 1 character per pixel, so "ab" is a red pixel,
// then a blue one.
const char TinyXpm[] = "/* XPM */\n"
                       "static const char *tiny[] = {\n"
                       "\"2 1 2 1\",\n"
                       "\"a c #FF0000\",\n"
                       "\"b c #0000FF\",\n"
                       "\"ab\"};\n";

} // namespace

void tst_Picture::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Identical bytes under each name leave the suffix as the only difference between the rows.
    for (const char *name : {"tiny.xpm", "tiny.png", "tiny"}) {
        QFile file(m_dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TinyXpm);
    }
}

void tst_Picture::read_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    QTest::newRow("resource") << QStringLiteral(":/kit/close.xpm") << QSize(16, 16);
    QTest::newRow("file") << m_dir.filePath(QStringLiteral("tiny.xpm")) << QSize(2, 1);
    // The suffix names the format: a picture is not guessed from its bytes.
    QTest::newRow("other format's suffix") << m_dir.filePath(QStringLiteral("tiny.png")) << QSize(0, 0);
    QTest::newRow("no suffix") << m_dir.filePath(QStringLiteral("tiny")) << QSize(0, 0);
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.xpm")) << QSize(0, 0);
}

void tst_Picture::read()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    const QImage picture = ReadPicture(path);
    // A null QImage has size 0 x 0, which is how rows that must fail are told apart.
    QCOMPARE(picture.size(), size);
    if (path.endsWith(QLatin1String("tiny.xpm"))) {
        QCOMPARE(picture.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(picture.pixel(1, 0), qRgb(0, 0, 255));
    }
}

// Runs after the reads above: none of them may have loaded a plugin.
void tst_Picture::loadsNoImagePlugin()
{
    // On Linux this lists the files mapped into the process, shared libraries included.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        QSKIP("no /proc/self/maps");
    QVERIFY2(!maps.readAll().contains("/imageformats/"), "an image-format plugin was loaded");
}

QTEST_GUILESS_MAIN(tst_Picture)
#include "tst_picture.moc"
