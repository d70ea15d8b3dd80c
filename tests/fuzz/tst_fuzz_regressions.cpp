// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include "LayoutCheck.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Every input the fuzzer ever found a fault with (fuzz/regressions/), read
// as the fuzz target reads it: the reader keeps its contract on each. A
// fault the sanitizers catch ends the test in the sanitizer tree.
class TestFuzzRegressions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsTheContract_data()
    {
        QTest::addColumn<QString>("path");
        const QDir dir(QStringLiteral(PELMORA_FUZZ_REGRESSIONS));
        QStringList names = dir.entryList(QDir::Files, QDir::Name);
        // Each input's licence is in a NAME.license beside it, which is no input.
        names.removeIf([](const QString &name) { return name.endsWith(u".license"); });
        QVERIFY2(!names.isEmpty(), qPrintable(dir.path()));
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }

    void keepsTheContract()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString fault = CheckLayout(file.readAll());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

PELMORA_TEST_MAIN(TestFuzzRegressions)
#include "tst_fuzz_regressions.moc"
