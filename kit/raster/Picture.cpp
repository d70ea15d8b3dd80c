// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Picture.h"

#include <QFileInfo>
#include <QImageReader>

QImage ReadPicture(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
