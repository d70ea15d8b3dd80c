// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextStencil.h"

#include <QPainter>

#include <algorithm>

TTextStencil::TTextStencil(const QString &text, const QFont &font, const QFontMetrics &metrics)
    : m_text(text), m_font(font), m_width(metrics.horizontalAdvance(text)), m_height(metrics.height()),
      m_ascent(metrics.ascent())
{}

const std::vector<TTextStencil::Run> &TTextStencil::draw()
{
    // Glyphs may overhang their box, but by less than the font's height.
    const int margin = m_height;
    QImage image(m_width + 2 * margin, m_height + 2 * margin, QImage::Format_RGB32);
    constexpr QRgb paper = 0xFF000000;
    constexpr QRgb ink = 0xFFFFFFFF;
    image.fill(paper);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(m_font);
        painter.setPen(QColor::fromRgb(ink));
        painter.drawText(margin, margin + m_ascent, m_text);
    }
    std::vector<Run> &runs = m_runs.emplace();
    // Read once: QImage's size calls are not inlined, and this loop visits every pixel.
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width;) {
            if (line[x] != ink) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < width && line[x] == ink)
                ++x;
            runs.push_back({y - margin, left - margin, x - margin});
            m_inkRect |= QRect(left - margin, y - margin, x - left, 1);
        }
    }
    return runs;
}

QRect TTextStencil::InkRect()
{
    if (!m_runs)
        draw();
    return m_inkRect;
}

void TTextStencil::Stamp(QImage &image, int x, int y, QRgb color, std::optional<QRect> clip)
{
    if (image.format() != QImage::Format_RGB32)
        return;
    const std::vector<Run> &runs = m_runs ? *m_runs : draw();
    const QRect bounds = clip ? *clip & image.rect() : image.rect();
    for (const Run &run : runs) {
        const qint64 row = qint64(y) + run.y;
        if (row < bounds.top() || row > bounds.bottom())
            continue;
        const qint64 left = std::max<qint64>(qint64(x) + run.left, bounds.left());
        const qint64 right = std::min<qint64>(qint64(x) + run.right, qint64(bounds.right()) + 1);
        if (left < right) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(int(row)));
            std::fill_n(line + left, right - left, color);
        }
    }
}
