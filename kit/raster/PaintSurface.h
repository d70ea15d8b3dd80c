// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

class QPainter;

// The pixels a paint event draws under a widget, at the paint device's own
// resolution. Where Qt paints the widget whole into a 32-bit image that puts
// whole device pixels under every logical one (the window's backing store,
// QWidget::render into a QImage), they are that image's own pixels under
// the widget, written in place: nothing is copied and no picture is kept
// beside the window's. Otherwise (a partial paint, a widget partly
// covered, a 16-bit device, a fractional offset) they are an image of their
// own at `ratio`, drawn through the painter when the surface is destroyed.
class TPaintSurface
{
public:
    // `painter` is active on the widget; `size` is the widget's, logical.
    TPaintSurface(QPainter &painter, const QSize &size, qreal ratio);
    ~TPaintSurface();
    TPaintSurface(const TPaintSurface &) = delete;
    TPaintSurface &operator=(const TPaintSurface &) = delete;

    QImage &Image() { return m_image; }
    bool InPlace() const { return m_inPlace; }

private:
    QPainter &m_painter;
    QImage m_image;
    bool m_inPlace = false;
};
