// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <utility>

// Small pictures written one character per pixel, so that a test states a
// drawing as rows of text and a failure shows where it went wrong. Each test
// gives its own palette; a pixel whose colour is in none of its entries reads
// as '?'.
class TextPicture
{
public:
    using Palette = QList<std::pair<QChar, QRgb>>;

    explicit TextPicture(Palette palette) : m_palette(std::move(palette)) {}

    // An image of the rows; every character must be in the palette.
    QImage image(const QStringList &rows, QImage::Format format = QImage::Format_RGB32) const
    {
        QImage image(int(rows.first().size()), int(rows.size()), format);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, color(rows[y][x]));
        }
        return image;
    }

    // The colour a character stands for; it must be in the palette.
    QRgb color(QChar c) const
    {
        for (const auto &[character, rgb] : m_palette) {
            if (character == c)
                return rgb;
        }
        qFatal("'%c' is not in the picture's palette", c.toLatin1());
    }

    // The image as rows: each pixel as the first palette entry of exactly its
    // colour, alpha included.
    QStringList rows(const QImage &image) const
    {
        QStringList rows;
        for (int y = 0; y < image.height(); ++y) {
            QString row;
            for (int x = 0; x < image.width(); ++x)
                row += charOf(image.pixel(x, y));
            rows << row;
        }
        return rows;
    }

private:
    QChar charOf(QRgb pixel) const
    {
        for (const auto &[character, rgb] : m_palette) {
            if (rgb == pixel)
                return character;
        }
        return u'?';
    }

    Palette m_palette;
};
