// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"
#include "MapAreas.h"
#include "USState.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// What a painted map may show, device pixel by device pixel, on a surface
// of some device pixel ratio: worked out from the map's lines as the canvas
// draws them at that ratio, the seeds as the canvas picks their device
// pixels, and the label boxes as the canvas rounds them. At ratio 1 a
// label's glyphs are the font's own, as QPainter draws them, and may reach
// past its box (an "A" last, an italic); on a dense surface the canvas keeps
// them to the box.
class MapInvariant
{
public:
    using Colors = std::array<TColor, StateCount>;

    // A label's text box in device pixels.
    struct LabelBox
    {
        TUSState state;
        QRect box;
    };

    // The lines on a surface of the logical `size` at `ratio`, cleared to
    // `background`; the label boxes measured in the canvas's font, and at
    // ratio 1 the labels' glyphs drawn in it.
    MapInvariant(QSize size, qreal ratio, QRgb background, const TCanvas &canvas);

    // Fifty different plain colours, none of them the line colour, grey or
    // white.
    static Colors DistinctColors();
    static Colors With(Colors colors, TUSState state, TColor color);

    qreal Ratio() const { return m_ratio; }
    const MapAreas::Areas &LineAreas() const { return m_areas; }
    const std::vector<LabelBox> &Boxes() const { return m_boxes; }
    // The state whose seed lies in the area holding device pixel (x, y);
    // none on a line or outside every state.
    std::optional<TUSState> OwnerAt(int x, int y) const;

    // What keeps the seeds from lying each in a closed area of its own:
    // empty if nothing does. Of the lines alone, then with every label box
    // and glyph carved out of them (a box is filled in its state's colour and
    // a glyph in white, which no fill stops at).
    QString SeedProblems() const { return m_seedProblems; }
    QString CarvedSeedProblems() const;

    // Every device pixel is the line colour on a line, the background outside
    // every state, or the colour of the state whose area holds it; with
    // labels on, a pixel in a label's box may also be white or that label's
    // state colour, a pixel of a label's glyphs white, and every label of a
    // state not in white shows a white glyph pixel. Returns what breaks that, or an empty string.
    QString Leaks(const QImage &surface, const Colors &colors, bool labels) const;

private:
    using Owners = std::vector<std::optional<TUSState>>;
    // Per area, the state seeded in it; what goes wrong is added to `problems`.
    Owners owners(const MapAreas::Areas &areas, QStringList &problems) const;
    // The device pixel a fill from the logical seed starts at, as the canvas
    // picks it: the middle of its block, or the open pixel nearest to it;
    // none if the whole block is line.
    std::optional<QPoint> seedPixel(const MapAreas::Areas &areas, QPoint seed) const;
    int device(int logical) const;
    // Whether a label's glyph covers device pixel (x, y).
    bool glyphAt(int x, int y) const;
    QString describe(int x, int y) const;

    qreal m_ratio;
    QRgb m_background;
    QImage m_lines;
    MapAreas::Areas m_areas;
    std::vector<LabelBox> m_boxes;
    QImage m_glyphs; // white where a label's glyph may reach past its box
    Owners m_owners; // per area of m_areas
    QString m_seedProblems;
};
