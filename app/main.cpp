// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "CommandLine.h"
#include "LearnOptions.h"
#include "LearnProgram.h"
#include "PelmoraIcon.h"
#include "PelmoraMain.h"

#include <QApplication>

// NOLINTNEXTLINE(bugprone-exception-escape): std::get below reads the options once a wrong one has returned
int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("pelmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELMORA_VERSION));
    // One command line for both programs, so that --help lists every option
    // and a mistake is said before either starts.
    TCommandLine commandLine = TLearnOptions::CommandLine();
    const std::variant<TLearnOptions, TCommandLine::TEnd> read = TLearnOptions::Parse(
        commandLine, TCommandLine::Arguments(argc, argv));
    if (const TCommandLine::TEnd *end = std::get_if<TCommandLine::TEnd>(&read))
        return end->Report();
    if (std::get<TLearnOptions>(read).Learning())
        return LearnProgram::Exec(argv);
    if (!TApplication::CheckDisplay("pelmora", commandLine.Value(QStringLiteral("platform")),
                                    commandLine.Value(QStringLiteral("display"))))
        return 1;
    TApplication app(argc, argv);
    // The windows show the installed menu entry's icon, and desktops match
    // them to that entry (pelmora.desktop).
    QApplication::setWindowIcon(PelmoraIcon::Icon());
    QApplication::setDesktopFileName(QStringLiteral("pelmora"));
    Application->Initialize();
    Application->CreateForm(fPelmoraMain);
    return Application->Run();
}
