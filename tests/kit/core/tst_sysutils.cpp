// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Exception.h"
#include "SysUtils.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>

namespace {

// Run with this switch and a day number, the test program prints DateToStr
// of that day and exits: a child process whose environment the test chooses.
constexpr char PrintDateSwitch[] = "--print-date-to-str";

constexpr TDateTime DelawareDay = -40930; // 1787-12-07
constexpr TDateTime AlabamaDay = -29236;  // 1819-12-14
constexpr TDateTime HawaiiDay = 21783;    // 1959-08-21

} // namespace

class tst_SysUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatInsertsArguments();
    void formatRejectsMismatches();
    void dateToStrInLocale_data();
    void dateToStrInLocale();
    void dateToStrFromEnvironment_data();
    void dateToStrFromEnvironment();
};

void tst_SysUtils::formatInsertsArguments()
{
    QCOMPARE(Format(QStringLiteral("\"%s\""), {QStringLiteral("Heart of Dixie; Camellia State")}),
             QStringLiteral("\"Heart of Dixie; Camellia State\""));
    // Plain digits: no thousands separator, no padding, a sign when negative.
    QCOMPARE(Format(QStringLiteral("%d square miles"), {615230}), QStringLiteral("615230 square miles"));
    QCOMPARE(Format(QStringLiteral("%d"), {7}), QStringLiteral("7"));
    QCOMPARE(Format(QStringLiteral("%d"), {-40930}), QStringLiteral("-40930"));
    QCOMPARE(Format(QStringLiteral("%d"), {qint64(1) << 40}), QStringLiteral("1099511627776"));
    const QString twoArguments = Format(QStringLiteral("%s %s"),
                                        {QStringLiteral(" Facts About"), QStringLiteral("Iowa")});
    QCOMPARE(twoArguments, QStringLiteral(" Facts About Iowa"));
    const QString mixed = Format(QStringLiteral("%s is %d%% %s"), {QStringLiteral("It"), 100, QStringLiteral("done")});
    QCOMPARE(mixed, QStringLiteral("It is 100% done"));
    // Inserted text is taken as it is, never read as a pattern.
    const QString verbatim = Format(QStringLiteral("%s|%s"), {QStringLiteral("%d %s %1 %%"), QStringLiteral("<a>")});
    QCOMPARE(verbatim, QStringLiteral("%d %s %1 %%|<a>"));
    QCOMPARE(Format(QStringLiteral("Piñon"), {}), QStringLiteral("Piñon"));
}

void tst_SysUtils::formatRejectsMismatches()
{
    QVERIFY_THROWS_EXCEPTION(Exception, Format(QStringLiteral("%d"), {QStringLiteral("52237")}));
    QVERIFY_THROWS_EXCEPTION(Exception, Format(QStringLiteral("%s"), {52237}));
    QVERIFY_THROWS_EXCEPTION(Exception, Format(QStringLiteral("%s %s"), {QStringLiteral("one")}));
    QVERIFY_THROWS_EXCEPTION(Exception, Format(QStringLiteral("%s"), {}));
    QVERIFY_THROWS_EXCEPTION(Exception, Format(QStringLiteral("%d"), {1, 2}));
    QVERIFY_THROWS_EXCEPTION(Exception, Format(QStringLiteral("%x"), {1}));
    QVERIFY_THROWS_EXCEPTION(Exception, Format(QStringLiteral("%5d"), {1}));
    QVERIFY_THROWS_EXCEPTION(Exception, Format(QStringLiteral("100%"), {}));
}

void tst_SysUtils::dateToStrInLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<TDateTime>("day");
    QTest::addColumn<QString>("expected");

    // Two-digit-year patterns (en_US M/d/yy, de_DE dd.MM.yy, ko_KR yy. M. d.) get four digits.
    QTest::newRow("en_US") << "en_US" << DelawareDay << "12/7/1787";
    QTest::newRow("de_DE") << "de_DE" << DelawareDay << "07.12.1787";
    QTest::newRow("ko_KR") << "ko_KR" << DelawareDay << "1787. 12. 7.";
    // Quoted text in a pattern stays as it is.
    QTest::newRow("bg_BG") << "bg_BG" << DelawareDay << "7.12.1787 г.";
    // Four-digit patterns are used as they are.
    QTest::newRow("en_GB") << "en_GB" << AlabamaDay << "14/12/1819";
    QTest::newRow("ja_JP") << "ja_JP" << HawaiiDay << "1959/08/21";
    QTest::newRow("fi_FI") << "fi_FI" << AlabamaDay << "14.12.1819";
    // No regional settings.
    QTest::newRow("C") << "C" << DelawareDay << "12/7/1787";
    QTest::newRow("POSIX") << "POSIX" << AlabamaDay << "12/14/1819";
    // The date part only, whichever side of day 0.
    QTest::newRow("day 0") << "en_US" << 0.0 << "12/30/1899";
    QTest::newRow("noon after day 0") << "en_US" << HawaiiDay + 0.5 << "8/21/1959";
    QTest::newRow("noon before day 0") << "en_US" << DelawareDay - 0.5 << "12/7/1787";
}

void tst_SysUtils::dateToStrInLocale()
{
    QFETCH(QString, locale);
    QFETCH(TDateTime, day);
    QFETCH(QString, expected);

    QCOMPARE(DateToStr(day, QLocale(locale)), expected);
}

void tst_SysUtils::dateToStrFromEnvironment_data()
{
    QTest::addColumn<QStringList>("assignments");

    // This machine has no locales but C, so only environments without
    // regional settings are tried here; QLocale objects cover the rest.
    QTest::newRow("LC_ALL=C.UTF-8") << QStringList{"LC_ALL=C.UTF-8"};
    QTest::newRow("LC_ALL=POSIX") << QStringList{"LC_ALL=POSIX"};
    QTest::newRow("LC_TIME=C") << QStringList{"LC_TIME=C"};
    QTest::newRow("nothing set") << QStringList{};
}

void tst_SysUtils::dateToStrFromEnvironment()
{
    QFETCH(QStringList, assignments);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANG", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    for (const QString &assignment : assignments)
        environment.insert(assignment.section(u'=', 0, 0), assignment.section(u'=', 1));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(PrintDateSwitch), QString::number(DelawareDay)});
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), QStringLiteral("12/7/1787"));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], PrintDateSwitch) == 0) {
        std::fputs(DateToStr(QByteArray(argv[2]).toDouble()).toUtf8().constData(), stdout);
        return 0;
    }
    tst_SysUtils tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_sysutils.moc"
