// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The peer the start-up benchmark compares the program with: the least a Qt
// Widgets program can be with a window of the main window's size and one
// button on it.

#include "Form.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Peer"));
    // The main window's outer size less the frame its layout was designed
    // with, as our forms size their client area.
    window.resize(PELMORA_MAIN_WIDTH - 2 * TForm::FrameBorder,
                  PELMORA_MAIN_HEIGHT - TForm::CaptionHeight - 2 * TForm::FrameBorder);
    QPushButton button(QStringLiteral("&Close"), &window);
    button.setGeometry(720, 512, 75, 25);
    QObject::connect(&button, &QPushButton::clicked, &window, &QWidget::close);
    window.show();
    return app.exec();
}
