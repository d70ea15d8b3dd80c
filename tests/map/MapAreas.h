// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"
#include "USState.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <array>
#include <vector>

// The map's lines alone, drawn by the map's own painter, and the areas they
// bound: what every flood fill of the map may cover, worked out without the
// map control or the fill.
namespace MapAreas {

// A surface of the logical `size` at `ratio` (qRound(size * ratio) device
// pixels, carrying the ratio), cleared to `background`.
QImage Surface(QSize size, qreal ratio, QRgb background);

// The whole map as the map control's paint draws it on such a surface: the
// lines, then every state in paint order in its colour, labelled in white
// with `labels`.
QImage PaintMap(QSize size, qreal ratio, QRgb background, const std::array<TColor, StateCount> &colors, bool labels);

// The outline, the two insets and the 48 borders in the map's line colour
// (TMapPainter::LineColor) on a surface of the given logical size cleared to
// `background`. At a device pixel ratio r the surface is qRound(size * r)
// device pixels with ratio r, so the lines are those the canvas draws at
// device resolution and the areas below are areas of device pixels.
QImage DrawLines(QSize size, QRgb background, qreal ratio = 1);

// The 4-connected components of the pixels that are not the line colour:
// the areas a fill bounded by it spreads over.
class Areas
{
public:
    explicit Areas(const QImage &lines);

    static constexpr int Line = -1;

    QSize Size() const { return m_size; }
    // The area that holds (x, y), or Line on a line pixel.
    int At(int x, int y) const { return m_ids[std::size_t(y) * m_size.width() + x]; }
    int At(QPoint p) const { return At(p.x(), p.y()); }
    int Count() const { return int(m_touchesEdge.size()); }
    // Whether the area reaches the edge of the surface, i.e. lies outside
    // every closed shape.
    bool TouchesEdge(int area) const { return m_touchesEdge[std::size_t(area)]; }
    int PixelCount(int area) const { return m_pixelCounts[std::size_t(area)]; }

private:
    QSize m_size;
    std::vector<int> m_ids;
    std::vector<bool> m_touchesEdge;
    std::vector<int> m_pixelCounts;
};

} // namespace MapAreas
