// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Shell.h"

#include "TestMain.h"
#include "UrlCatcher.h"

class tst_Shell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openHandsTheAddressOverWhole_data();
    void openHandsTheAddressOverWhole();
    void otherVerbsOpenNothing_data();
    void otherVerbsOpenNothing();
};

void tst_Shell::openHandsTheAddressOverWhole_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("address");

    QTest::newRow("mail") << "open" << "mailto:info+about@example.com";
    QTest::newRow("web page") << "open" << "https://www.example.org/books/a-tour?id=7&lang=en";
    // Characters a command line would split or act on stay in the one address.
    QTest::newRow("shell characters") << "open" << "mailto:x@example.com?subject=a b;c|d&e='f'\"g\"$(h)";
    QTest::newRow("verb in capitals") << "OPEN" << "https://www.example.org/";
}

void tst_Shell::openHandsTheAddressOverWhole()
{
    QFETCH(QString, verb);
    QFETCH(QString, address);
    UrlCatcher desktop;

    QVERIFY(ShellExecute(WId(), verb, address));

    QCOMPARE(desktop.urls, QList<QUrl>{QUrl(address)});
}

void tst_Shell::otherVerbsOpenNothing_data()
{
    QTest::addColumn<QString>("verb");

    QTest::newRow("print") << "print";
    QTest::newRow("edit") << "edit";
    QTest::newRow("none") << "";
}

void tst_Shell::otherVerbsOpenNothing()
{
    QFETCH(QString, verb);
    UrlCatcher desktop;

    QVERIFY(!ShellExecute(WId(), verb, QStringLiteral("mailto:info@example.com")));

    QVERIFY(desktop.urls.isEmpty());
}

PELMORA_TEST_MAIN(tst_Shell)
#include "tst_shell.moc"
