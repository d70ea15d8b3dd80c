// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Reads the picture at a path (a file or a ":/" resource), in the format its
// suffix names. Qt's reader would otherwise load and ask every installed
// image-format plugin about the file first, a large part of the program's
// start-up for pictures it decodes itself (XPM, PNG, BMP). A null image when
// the file is missing or does not hold a picture of that format.
QImage ReadPicture(const QString &path);
