// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MapInvariant.h"

#include "MapGeometry.h"
#include "MapPainter.h"
#include "Raster.h"
#include "StateKey.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

using MapAreas::Areas;

namespace {

constexpr QRgb White = 0xFFFFFF;

QString hex(QRgb color)
{
    return QStringLiteral("#%1").arg(color & RGB_MASK, 6, 16, QLatin1Char('0'));
}

} // namespace

MapInvariant::MapInvariant(QSize size, qreal ratio, QRgb background, const TCanvas &canvas)
    : m_ratio(ratio), m_background(background), m_lines(MapAreas::DrawLines(size, background, ratio)), m_areas(m_lines)
{
    for (const TStateDrawing &drawing : StatePaintOrder) {
        const QSize extent = canvas.TextExtent(StateInfo(drawing.state).label.toString());
        for (const TMapPoint &p : drawing.labels) {
            const QRect box(QPoint(device(p.x), device(p.y)),
                            QPoint(device(p.x + extent.width()) - 1, device(p.y + extent.height()) - 1));
            m_boxes.push_back({drawing.state, box});
        }
    }
    if (ratio == 1.0) {
        m_glyphs = QImage(size, QImage::Format_RGB32);
        m_glyphs.fill(Qt::black);
        QFont font = canvas.Font().ToQFont();
        font.setStyleStrategy(QFont::NoAntialias);
        QPainter painter(&m_glyphs);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::white);
        const int ascent = QFontMetrics(font).ascent();
        for (const TStateDrawing &drawing : StatePaintOrder) {
            for (const TMapPoint &p : drawing.labels)
                painter.drawText(p.x, p.y + ascent, StateInfo(drawing.state).label.toString());
        }
    }
    QStringList problems;
    m_owners = owners(m_areas, problems);
    m_seedProblems = problems.join(QStringLiteral("; "));
}

MapInvariant::Colors MapInvariant::DistinctColors()
{
    Colors colors;
    for (int i = 0; i < StateCount; ++i)
        colors[std::size_t(i)] = RGB(20 + 4 * i, 230 - 3 * i, 60 + (97 * i) % 180);
    return colors;
}

MapInvariant::Colors MapInvariant::With(Colors colors, TUSState state, TColor color)
{
    colors[std::size_t(state)] = color;
    return colors;
}

std::optional<TUSState> MapInvariant::OwnerAt(int x, int y) const
{
    const int area = m_areas.At(x, y);
    return area == Areas::Line ? std::nullopt : m_owners[std::size_t(area)];
}

QString MapInvariant::CarvedSeedProblems() const
{
    QImage carved = m_lines;
    for (const LabelBox &b : m_boxes)
        Raster::FillRect(carved, b.box.left(), b.box.top(), b.box.right() + 1, b.box.bottom() + 1, m_background);
    for (int y = 0; y < carved.height(); ++y) {
        for (int x = 0; x < carved.width(); ++x) {
            if (glyphAt(x, y))
                carved.setPixel(x, y, m_background);
        }
    }
    QStringList problems;
    owners(Areas(carved), problems);
    return problems.join(QStringLiteral("; "));
}

QString MapInvariant::Leaks(const QImage &surface, const Colors &colors, bool labels) const
{
    if (surface.size() != m_areas.Size())
        return QStringLiteral("the surface is %1x%2 device pixels, the lines %3x%4")
            .arg(surface.width())
            .arg(surface.height())
            .arg(m_areas.Size().width())
            .arg(m_areas.Size().height());
    const auto colorOf = [&colors](TUSState state) { return ColorToQRgb(colors[std::size_t(state)]) & RGB_MASK; };
    // What each area must show, looked up once rather than per pixel.
    std::vector<QRgb> expectedIn(std::size_t(m_areas.Count()));
    for (std::size_t area = 0; area < expectedIn.size(); ++area)
        expectedIn[area] = m_owners[area] ? colorOf(*m_owners[area]) : m_background & RGB_MASK;
    const QRgb line = ColorToQRgb(TMapPainter::LineColor) & RGB_MASK;

    QStringList problems;
    int count = 0;
    for (int y = 0; y < surface.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(surface.constScanLine(y));
        for (int x = 0; x < surface.width(); ++x) {
            const QRgb actual = row[x] & RGB_MASK;
            const int area = m_areas.At(x, y);
            const QRgb expected = area == Areas::Line ? line : expectedIn[std::size_t(area)];
            if (actual == expected)
                continue;
            const bool label = labels
                               && ((actual == White && glyphAt(x, y))
                                   || std::any_of(m_boxes.begin(), m_boxes.end(), [&](const LabelBox &b) {
                                          return b.box.contains(x, y)
                                                 && (actual == White || actual == colorOf(b.state));
                                      }));
            if (label)
                continue;
            if (count++ < 8)
                problems << QStringLiteral("%1 is %2, expected %3").arg(describe(x, y), hex(actual), hex(expected));
        }
    }
    if (labels) {
        for (const LabelBox &b : m_boxes) {
            if (colorOf(b.state) == White)
                continue;
            bool glyph = false;
            for (int y = b.box.top(); y <= b.box.bottom() && !glyph; ++y) {
                for (int x = b.box.left(); x <= b.box.right() && !glyph; ++x)
                    glyph = surface.rect().contains(x, y) && (surface.pixel(x, y) & RGB_MASK) == White;
            }
            if (!glyph) {
                ++count;
                problems << QStringLiteral("no white glyph in %1's label box at device %2,%3")
                                .arg(keyOf(b.state))
                                .arg(b.box.left())
                                .arg(b.box.top());
            }
        }
    }
    if (!count)
        return {};
    return QStringLiteral("at ratio %1, %2 pixels or labels wrong: %3")
        .arg(m_ratio)
        .arg(count)
        .arg(problems.join(QStringLiteral("; ")));
}

MapInvariant::Owners MapInvariant::owners(const Areas &areas, QStringList &problems) const
{
    Owners owners(std::size_t(areas.Count()));
    for (const TStateDrawing &drawing : StatePaintOrder) {
        for (const TMapPoint &seed : drawing.seeds) {
            const std::optional<QPoint> at = seedPixel(areas, QPoint(seed.x, seed.y));
            QString where = QStringLiteral("%1's seed %2,%3 at ratio %4")
                                .arg(keyOf(drawing.state))
                                .arg(seed.x)
                                .arg(seed.y)
                                .arg(m_ratio);
            if (!at) {
                problems << where + QStringLiteral(" has no open device pixel");
                continue;
            }
            where += QStringLiteral(" (device %1,%2)").arg(at->x()).arg(at->y());
            const int area = areas.At(*at);
            if (areas.TouchesEdge(area))
                problems << where + QStringLiteral(" reaches the outside");
            std::optional<TUSState> &owner = owners[std::size_t(area)];
            if (owner)
                problems << where + QStringLiteral(" joins ") + keyOf(*owner);
            else
                owner = drawing.state;
        }
    }
    return owners;
}

std::optional<QPoint> MapInvariant::seedPixel(const Areas &areas, QPoint seed) const
{
    const int left = device(seed.x()), right = device(seed.x() + 1);
    const int top = device(seed.y()), bottom = device(seed.y() + 1);
    const QPoint middle((left + right - 1) / 2, (top + bottom - 1) / 2);
    const QRect surface(QPoint(0, 0), areas.Size());
    const auto open = [&](QPoint p) { return surface.contains(p) && areas.At(p) != Areas::Line; };
    if (open(middle))
        return middle;
    // Row by row, the first of the nearest: the canvas's order.
    std::optional<QPoint> nearest;
    int best = std::numeric_limits<int>::max();
    for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) {
            const QPoint p(px, py);
            const int distance = (p - middle).manhattanLength();
            if (distance < best && open(p)) {
                best = distance;
                nearest = p;
            }
        }
    }
    return nearest;
}

int MapInvariant::device(int logical) const
{
    return int(std::floor(logical * m_ratio + 0.5));
}

bool MapInvariant::glyphAt(int x, int y) const
{
    return !m_glyphs.isNull() && (m_glyphs.pixel(x, y) & RGB_MASK) == White;
}

QString MapInvariant::describe(int x, int y) const
{
    const int area = m_areas.At(x, y);
    const std::optional<TUSState> owner = OwnerAt(x, y);
    const QString what = area == Areas::Line ? QStringLiteral("a line")
                         : owner             ? keyOf(*owner)
                                             : QStringLiteral("the background");
    if (m_ratio == 1.0)
        return QStringLiteral("%1,%2 (%3)").arg(x).arg(y).arg(what);
    return QStringLiteral("device %1,%2 (logical %3,%4; %5)")
        .arg(x)
        .arg(y)
        .arg(x / m_ratio, 0, 'f', 1)
        .arg(y / m_ratio, 0, 'f', 1)
        .arg(what);
}
