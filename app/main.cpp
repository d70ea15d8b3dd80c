// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "CommandLine.h"
#include "PelmoraIcon.h"
#include "PelmoraMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("pelmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELMORA_VERSION));
    // The program's own options, one a row; every program has -h/--help and
    // -v/--version, and Qt's own options (TCommandLine).
    const QList<QCommandLineOption> options{};
    TCommandLine commandLine(QStringLiteral("Learn the fifty US states on a clickable map."), options);
    if (const std::optional<TCommandLine::TEnd> end = commandLine.Parse(TCommandLine::Arguments(argc, argv)))
        return end->Report();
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
