// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LearnCommands.h"
#include "LearnSettings.h"
#include "PelmoraLearn.h"
#include "ProgramStart.h"
#include "StudyDatabase.h"

#include <QGuiApplication>

// pelmora-learn: what pelmora starts in its place for the learning window,
// the progress report and the reset (LearnProgram), with its arguments.
// NOLINTNEXTLINE(bugprone-exception-escape): std::get below reads the options once a wrong one has returned
int main(int argc, char *argv[])
{
    TCommandLine commandLine = TLearnOptions::CommandLine();
    const std::variant<TLearnOptions, TCommandLine::TEnd> read = ProgramStart::Read(commandLine, argc, argv);
    if (const TCommandLine::TEnd *end = std::get_if<TCommandLine::TEnd>(&read))
        return end->Report();
    const TLearnOptions &learn = std::get<TLearnOptions>(read);
    // The learner's chosen retention, before any progress is read.
    LearnSettings::Apply();
    if (!learn.report.isEmpty() || learn.reset) {
        // No window: a report's map is drawn off screen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        const QString folder = TStudyDatabase::DefaultFolder();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        return learn.reset ? LearnCommands::ResetProgress(folder, now)
                           : LearnCommands::WriteReport(folder, learn.report, now);
    }
    const std::unique_ptr<TApplication> app = ProgramStart::Open(commandLine, argc, argv);
    if (!app)
        return 1;
    // Started alone, it opens the window as --learn does.
    Application->CreateForm(fLearn);
    // Not made, the window's error is shown as the program ends (Run).
    if (fLearn)
        fLearn->Open(learn);
    return Application->Run();
}
