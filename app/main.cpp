// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LearnProgram.h"
#include "PelmoraMain.h"
#include "ProgramStart.h"

// One command line for both programs, so that --help lists every option and
// a mistake is said before either starts.
// NOLINTNEXTLINE(bugprone-exception-escape): std::get below reads the options once a wrong one has returned
int main(int argc, char *argv[])
{
    TCommandLine commandLine = TLearnOptions::CommandLine();
    const std::variant<TLearnOptions, TCommandLine::TEnd> read = ProgramStart::Read(commandLine, argc, argv);
    if (const TCommandLine::TEnd *end = std::get_if<TCommandLine::TEnd>(&read))
        return end->Report();
    if (std::get<TLearnOptions>(read).Learning())
        return LearnProgram::Exec(argv);
    const std::unique_ptr<TApplication> app = ProgramStart::Open(commandLine, argc, argv);
    if (!app)
        return 1;
    Application->CreateForm(fPelmoraMain);
    return Application->Run();
}
