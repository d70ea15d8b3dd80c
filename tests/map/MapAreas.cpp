// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MapAreas.h"

#include "Canvas.h"
#include "MapPainter.h"

namespace MapAreas {

QImage Surface(QSize size, qreal ratio, QRgb background)
{
    QImage image(qRound(size.width() * ratio), qRound(size.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    return image;
}

QImage PaintMap(QSize size, qreal ratio, QRgb background, const std::array<TColor, StateCount> &colors, bool labels)
{
    QImage surface = Surface(size, ratio, background);
    TCanvas canvas;
    canvas.SetSurface(&surface);
    canvas.Pen().SetColor(TMapPainter::LineColor);
    canvas.Font().SetColor(clWhite);
    // The colour every state's drawing gives the brush back.
    canvas.Brush().SetColor(clSilver);
    const TMapPainter painter(canvas);
    painter.DrawLines();
    for (const TStateDrawing &drawing : StatePaintOrder)
        painter.DrawState(drawing.state, colors[std::size_t(drawing.state)], labels);
    return surface;
}

QImage DrawLines(QSize size, QRgb background, qreal ratio)
{
    QImage image = Surface(size, ratio, background);
    TCanvas canvas;
    canvas.SetSurface(&image);
    canvas.Pen().SetColor(TMapPainter::LineColor);
    TMapPainter(canvas).DrawLines();
    return image;
}

Areas::Areas(const QImage &lines) : m_size(lines.size()), m_ids(std::size_t(lines.width()) * lines.height(), Line)
{
    const QImage image = lines.convertToFormat(QImage::Format_RGB32);
    const QRgb line = ColorToQRgb(TMapPainter::LineColor) & RGB_MASK;
    const int w = m_size.width();
    const int h = m_size.height();
    // Open pixels are marked unseen first, then numbered in the order a
    // row-by-row scan meets their areas. Indices and rows, not QImage::pixel
    // per step: a surface at ratio 3 has millions of pixels.
    constexpr int Unseen = -2;
    for (int y = 0; y < h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if ((row[x] & RGB_MASK) != line)
                m_ids[std::size_t(y) * w + x] = Unseen;
        }
    }
    std::vector<std::size_t> stack;
    for (std::size_t start = 0; start < m_ids.size(); ++start) {
        if (m_ids[start] != Unseen)
            continue;
        const int id = Count();
        bool edge = false;
        int pixels = 0;
        const auto reach = [&](std::size_t i) {
            if (m_ids[i] == Unseen) {
                m_ids[i] = id;
                stack.push_back(i);
            }
        };
        reach(start);
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            ++pixels;
            const int x = int(i % std::size_t(w));
            const int y = int(i / std::size_t(w));
            edge = edge || x == 0 || y == 0 || x == w - 1 || y == h - 1;
            if (x > 0)
                reach(i - 1);
            if (x < w - 1)
                reach(i + 1);
            if (y > 0)
                reach(i - w);
            if (y < h - 1)
                reach(i + w);
        }
        m_touchesEdge.push_back(edge);
        m_pixelCounts.push_back(pixels);
    }
}

} // namespace MapAreas
