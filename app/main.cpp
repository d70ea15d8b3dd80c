// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "PelmoraIcon.h"
#include "PelmoraMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!TApplication::CheckDisplay("pelmora"))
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
