// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icon in the layout of a freedesktop icon theme:
//   make_icon DIR    DIR/<n>x<n>/apps/pelmora.png for each size, and
//                    DIR/scalable/apps/pelmora.svg
// DIR is emptied first, so that no size left from an earlier run is
// installed. Drawing on images needs no display.
#include "PelmoraIcon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// An empty document is a failed encoding and is not written either.
bool Write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!data.isEmpty() && QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(data) == data.size() && file.flush())
        return true;
    std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(path));
    return false;
}

QByteArray Png(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir(dir).removeRecursively();

    for (int size : PelmoraIcon::Sizes) {
        if (!Write(QStringLiteral("%1/%2x%2/apps/pelmora.png").arg(dir).arg(size), Png(PelmoraIcon::Image(size))))
            return 1;
    }
    return Write(dir + QStringLiteral("/scalable/apps/pelmora.svg"), PelmoraIcon::Svg().toUtf8()) ? 0 : 1;
}
