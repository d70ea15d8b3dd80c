// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

// A piece of text in a font, measured once and, the first time it is
// stamped, drawn once without anti-aliasing and kept as runs of pixels on
// rows, relative to the top-left corner of its cell box. Stamping writes
// exactly the pixels that drawing the text there again would, in one
// colour, without asking the font engine again.
class TTextStencil
{
public:
    TTextStencil(const QString &text, const QFont &font, const QFontMetrics &metrics);

    // The text's advance: the width of its cell box.
    int Width() const { return m_width; }

    // The bounds of the text's pixels relative to the box's top-left corner;
    // they may reach past the box. Empty for text without ink.
    QRect InkRect();

    // Writes `color` on the text's pixels with the box's top-left corner at
    // (x, y), clipped to the image (QImage::Format_RGB32) and, where one is
    // given, to `clip`.
    void Stamp(QImage &image, int x, int y, QRgb color, std::optional<QRect> clip = std::nullopt);

private:
    struct Run
    {
        int y;
        int left;
        int right; // one past the last pixel
    };
    // Draws the text and keeps its runs; returns them.
    const std::vector<Run> &draw();

    QString m_text;
    QFont m_font;
    int m_width;
    int m_height;
    int m_ascent;
    std::optional<std::vector<Run>> m_runs;
    QRect m_inkRect; // the runs' bounds
};
