// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelArt.h"

QImage PixelArt::Doubled(const QImage &picture)
{
    const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage source = picture.convertToFormat(format);
    const int width = source.width();
    const int height = source.height();
    QImage doubled(width * 2, height * 2, format);
    doubled.setDevicePixelRatio(picture.devicePixelRatio() * 2);

    for (int y = 0; y < height; ++y) {
        const auto *above = reinterpret_cast<const QRgb *>(source.constScanLine(qMax(y - 1, 0)));
        const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        const auto *below = reinterpret_cast<const QRgb *>(source.constScanLine(qMin(y + 1, height - 1)));
        auto *top = reinterpret_cast<QRgb *>(doubled.scanLine(2 * y));
        auto *bottom = reinterpret_cast<QRgb *>(doubled.scanLine(2 * y + 1));
        for (int x = 0; x < width; ++x) {
            const QRgb p = row[x];
            const QRgb a = above[x];
            const QRgb d = below[x];
            const QRgb c = row[qMax(x - 1, 0)];
            const QRgb b = row[qMin(x + 1, width - 1)];
            const qsizetype left = 2 * qsizetype(x);
            top[left] = c == a && c != d && a != b ? a : p;
            top[left + 1] = a == b && a != c && b != d ? b : p;
            bottom[left] = d == c && d != b && c != a ? c : p;
            bottom[left + 1] = b == d && b != a && d != c ? d : p;
        }
    }
    return doubled;
}
