// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include "Display.h"

#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

QProcessEnvironment environment(const QStringList &variables)
{
    QProcessEnvironment env;
    for (const QString &variable : variables)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return env;
}

} // namespace

class tst_Display : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The displays Qt would try, as "platform display", in its order.
    void displaysToTry_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("platformOption");
        QTest::addColumn<QString>("displayOption");
        QTest::addColumn<QStringList>("displays");
        QTest::newRow("nothing") << QStringList() << "" << "" << QStringList{"xcb "};
        QTest::newRow("X11") << QStringList{"DISPLAY=:1"} << "" << "" << QStringList{"xcb :1"};
        QTest::newRow("Wayland first") << QStringList{"DISPLAY=:1", "WAYLAND_DISPLAY=wayland-1"} << "" << ""
                                       << QStringList{"wayland wayland-1", "xcb :1"};
        QTest::newRow("Wayland session") << QStringList{"XDG_SESSION_TYPE=wayland"} << "" << ""
                                         << QStringList{"wayland ", "xcb "};
        QTest::newRow("platform chosen") << QStringList{"DISPLAY=:1", "QT_QPA_PLATFORM=offscreen"} << "" << ""
                                         << QStringList{"offscreen "};
        QTest::newRow("list with settings")
            << QStringList{"DISPLAY=:1", "WAYLAND_DISPLAY=w", "QT_QPA_PLATFORM=wayland-egl;xcb:nograb"} << "" << ""
            << QStringList{"wayland-egl w", "xcb :1"};
        QTest::newRow("options first") << QStringList{"DISPLAY=:1", "QT_QPA_PLATFORM=offscreen"} << "xcb" << ":7"
                                       << QStringList{"xcb :7"};
    }

    void displaysToTry()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, platformOption);
        QFETCH(QString, displayOption);
        QFETCH(QStringList, displays);
        QStringList found;
        for (const TDisplay &display : DisplaysToTry(environment(variables), platformOption, displayOption))
            found << display.platform + u' ' + display.name;
        QCOMPARE(found, displays);
    }

    // A compositor's socket that takes connections, by name in the runtime
    // folder or by path; an X display where there is no server; platforms
    // that need none.
    void displayAnswers()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QLocalServer compositor;
        QVERIFY(compositor.listen(runtime.filePath(QStringLiteral("wayland-test"))));
        const QProcessEnvironment env = environment({"XDG_RUNTIME_DIR=" + runtime.path()});
        const auto answers = [&env](const QString &platform, const QString &name) {
            return DisplayAnswers(TDisplay{platform, name}, env);
        };
        QVERIFY(answers(QStringLiteral("wayland"), QStringLiteral("wayland-test")));
        QVERIFY(answers(QStringLiteral("wayland-egl"), runtime.filePath(QStringLiteral("wayland-test"))));
        QVERIFY(!answers(QStringLiteral("wayland"), QStringLiteral("wayland-none")));
        QVERIFY(!answers(QStringLiteral("wayland"), QString())); // wayland-0
        QVERIFY(!DisplayAnswers(TDisplay{QStringLiteral("wayland"), QStringLiteral("wayland-test")},
                                QProcessEnvironment()));
        QVERIFY(DisplayAnswers(TDisplay{QStringLiteral("wayland"), QString()}, environment({"WAYLAND_SOCKET=3"})));

        QVERIFY(!answers(QStringLiteral("xcb"), QStringLiteral(":65000")));
        QVERIFY(!answers(QStringLiteral("xcb"), QStringLiteral("garbage")));
        QVERIFY(!answers(QStringLiteral("xcb"), QString()));
        QVERIFY(answers(QStringLiteral("offscreen"), QString()));
    }
};

PELMORA_TEST_MAIN(tst_Display)
#include "tst_display.moc"
