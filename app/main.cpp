// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "CommandLine.h"
#include "LearnCommands.h"
#include "LearnOptions.h"
#include "PelmoraIcon.h"
#include "PelmoraLearn.h"
#include "PelmoraMain.h"
#include "StudyDatabase.h"

#include <QApplication>
#include <QGuiApplication>

// NOLINTNEXTLINE(bugprone-exception-escape): std::get below reads the options once a wrong one has returned
int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("pelmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELMORA_VERSION));
    // The program's own options, one a row; every program has -h/--help and
    // -v/--version, and Qt's own options (TCommandLine).
    const QList<QCommandLineOption> options = TLearnOptions::Options();
    TCommandLine commandLine(QStringLiteral("Learn the fifty US states on a clickable map."), options,
                             TLearnOptions::OptionalValues());
    if (const std::optional<TCommandLine::TEnd> end = commandLine.Parse(TCommandLine::Arguments(argc, argv)))
        return end->Report();
    const std::variant<TLearnOptions, QString> read = TLearnOptions::Read(commandLine);
    if (const QString *wrong = std::get_if<QString>(&read))
        return TCommandLine::TEnd{2, QStringLiteral("pelmora: %1\n").arg(*wrong)}.Report();
    const TLearnOptions &learn = std::get<TLearnOptions>(read);
    if (!learn.report.isEmpty() || learn.reset) {
        // No window: a report's map is drawn off screen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        const QString folder = TStudyDatabase::DefaultFolder();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        return learn.reset ? LearnCommands::ResetProgress(folder, now)
                           : LearnCommands::WriteReport(folder, learn.report, now);
    }
    if (!TApplication::CheckDisplay("pelmora", commandLine.Value(QStringLiteral("platform")),
                                    commandLine.Value(QStringLiteral("display"))))
        return 1;
    TApplication app(argc, argv);
    // The windows show the installed menu entry's icon, and desktops match
    // them to that entry (pelmora.desktop).
    QApplication::setWindowIcon(PelmoraIcon::Icon());
    QApplication::setDesktopFileName(QStringLiteral("pelmora"));
    Application->Initialize();
    if (learn.open) {
        // The learning window in place of the main window, which is not made.
        Application->CreateForm(fLearn);
        // Not made, the window's error is shown as the program ends (Run).
        if (fLearn)
            fLearn->Open(learn);
    } else {
        Application->CreateForm(fPelmoraMain);
    }
    return Application->Run();
}
