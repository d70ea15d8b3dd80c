// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Application.h"
#include "CommandLine.h"
#include "LearnOptions.h"
#include "PelmoraIcon.h"

#include <QApplication>
#include <QCoreApplication>

#include <memory>
#include <variant>

// How both programs, pelmora and pelmora-learn, begin.
namespace ProgramStart {

// Names the program and reads its command line: what was asked, or how the
// program ends.
inline std::variant<TLearnOptions, TCommandLine::TEnd> Read(TCommandLine &commandLine, int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("pelmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELMORA_VERSION));
    return TLearnOptions::Parse(commandLine, TCommandLine::Arguments(argc, argv));
}

// The application of a program with windows, once the display answers (its
// error said, nothing otherwise). Its windows show the installed menu
// entry's icon, and desktops match them to that entry (pelmora.desktop).
inline std::unique_ptr<TApplication> Open(const TCommandLine &commandLine, int &argc, char *argv[])
{
    if (!TApplication::CheckDisplay("pelmora", commandLine.Value(QStringLiteral("platform")),
                                    commandLine.Value(QStringLiteral("display"))))
        return nullptr;
    auto application = std::make_unique<TApplication>(argc, argv);
    QApplication::setWindowIcon(PelmoraIcon::Icon());
    QApplication::setDesktopFileName(QStringLiteral("pelmora"));
    Application->Initialize();
    return application;
}

} // namespace ProgramStart
