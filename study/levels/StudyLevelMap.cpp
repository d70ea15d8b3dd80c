// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudyLevelMap.h"

#include "Canvas.h"
#include "MapGeometry.h"
#include "MapPainter.h"
#include "StudyLevelColors.h"

QImage StudyLevelMap(const TStudyLevels &levels)
{
    QImage image(MapWidth, MapHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas;
    canvas.SetSurface(&image);
    canvas.Pen().SetColor(TMapPainter::LineColor);
    canvas.Font().SetColor(StudyLevelLabelColor);
    const TMapPainter painter(canvas);
    painter.DrawLines();
    for (const TStateDrawing &drawing : StatePaintOrder)
        painter.DrawState(drawing.state, StudyLevelColors[std::size_t(levels.Of(drawing.state).level)], true);
    return image;
}
