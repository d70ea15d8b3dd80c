#include "MapAreas.h"

#include "Canvas.h"
#include "MapPainter.h"

namespace MapAreas {

QImage DrawLines(QSize size, QRgb background, qreal ratio)
{
    QImage image(qRound(size.width() * ratio), qRound(size.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    TCanvas canvas;
    canvas.SetSurface(&image);
    canvas.Pen().SetColor(TMapPainter::LineColor);
    TMapPainter(canvas).DrawLines();
    return image;
}

Areas::Areas(const QImage &lines) : m_size(lines.size()), m_ids(std::size_t(lines.width()) * lines.height(), Line)
{
    const QRgb line = ColorToQRgb(TMapPainter::LineColor);
    const int w = m_size.width();
    const int h = m_size.height();
    std::vector<bool> seen(m_ids.size(), false);
    std::vector<QPoint> stack;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            const std::size_t start = std::size_t(y0) * w + x0;
            if (seen[start] || lines.pixel(x0, y0) == line)
                continue;
            const int id = Count();
            bool edge = false;
            int pixels = 0;
            seen[start] = true;
            stack.push_back({x0, y0});
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                m_ids[std::size_t(p.y()) * w + p.x()] = id;
                ++pixels;
                edge = edge || p.x() == 0 || p.y() == 0 || p.x() == w - 1 || p.y() == h - 1;
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h)
                        continue;
                    const std::size_t i = std::size_t(q.y()) * w + q.x();
                    if (!seen[i] && lines.pixel(q) != line) {
                        seen[i] = true;
                        stack.push_back(q);
                    }
                }
            }
            m_touchesEdge.push_back(edge);
            m_pixelCounts.push_back(pixels);
        }
    }
}

} // namespace MapAreas
