// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include "CommandLine.h"

#include <QTest>

class tst_CommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("pelmora"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.6"));
    }

    // Arguments, the status they end the program with (-1: it goes on) and
    // what it prints then: help and version on standard output, a mistake
    // in one line on standard error. Qt's options, and the program's own
    // (here one taking a number), let it go on.
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        const QString help = QStringLiteral("Usage: pelmora [options]\n"
                                            "Learn the states.\n"
                                            "\n"
                                            "Options:\n"
                                            "  -h, --help       Shows this help and ends.\n"
                                            "  -v, --version    Shows the version and ends.\n"
                                            "  --questions <n>  How many questions to ask.\n");
        QTest::newRow("none") << QStringList() << -1 << "";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << help;
        QTest::newRow("-h") << QStringList{"-h"} << 0 << help;
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "pelmora 1.6\n";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << "pelmora 1.6\n";
        QTest::newRow("help before a mistake")
            << QStringList{"--help", "--bogus"} << 2 << "pelmora: Unknown option 'bogus'.\n";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "pelmora: Unknown option 'bogus'.\n";
        QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << "pelmora: Unknown option 'x'.\n";
        QTest::newRow("stray argument") << QStringList{"states.txt"} << 2
                                        << "pelmora: Unexpected argument 'states.txt'.\n";
        QTest::newRow("after --") << QStringList{"--", "--help"} << 2 << "pelmora: Unexpected argument '--help'.\n";
        QTest::newRow("value of a flag") << QStringList{"--version=2"} << 2
                                         << "pelmora: Unexpected value after '--version'.\n";
        QTest::newRow("Qt's platform") << QStringList{"-platform", "offscreen"} << -1 << "";
        QTest::newRow("Qt's style, two dashes") << QStringList{"--style", "fusion", "-reverse"} << -1 << "";
        QTest::newRow("Qt's platform without a value")
            << QStringList{"-platform"} << 2 << "pelmora: Missing value after '-platform'.\n";
        QTest::newRow("own option") << QStringList{"--questions", "5"} << -1 << "";
        QTest::newRow("own option without a value")
            << QStringList{"--questions"} << 2 << "pelmora: Missing value after '--questions'.\n";
    }

    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, text);
        TCommandLine commandLine(
            QStringLiteral("Learn the states."),
            {QCommandLineOption(QStringLiteral("questions"), QStringLiteral("How many questions to ask."),
                                QStringLiteral("n"))});
        const std::optional<TCommandLine::TEnd> end = commandLine.Parse(QStringList{"/usr/bin/pelmora"} + arguments);
        QCOMPARE(end ? end->status : -1, status);
        QCOMPARE(end ? end->text : QString(), text);
    }

    // What the program goes on with: Qt's options for its display check, and its own.
    void values()
    {
        TCommandLine commandLine(QString(),
                                 {QCommandLineOption(QStringLiteral("questions"), QString(), QStringLiteral("n"))});
        QVERIFY(!commandLine.Parse({"pelmora", "-platform", "xcb", "--display=:3", "--questions", "5"}));
        QCOMPARE(commandLine.Value(QStringLiteral("platform")), QStringLiteral("xcb"));
        QCOMPARE(commandLine.Value(QStringLiteral("display")), QStringLiteral(":3"));
        QCOMPARE(commandLine.Value(QStringLiteral("questions")), QStringLiteral("5"));
        QVERIFY(!commandLine.IsSet(QStringLiteral("style")));
    }
};

PELMORA_TEST_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
