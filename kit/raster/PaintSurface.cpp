// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaintSurface.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <cmath>
#include <optional>

namespace {

bool isWhole(qreal value)
{
    return value == std::floor(value);
}

// Opaque pixels are the same 32 bits in each of these, so an image in any
// of them can be drawn on as RGB32 (the window's backing store is often
// premultiplied ARGB, even on an opaque window).
bool isOpaque32(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
           || format == QImage::Format_ARGB32_Premultiplied;
}

// Where the painter's own image holds the widget.
struct Place
{
    QImage *image;
    QRect rect; // device pixels
    qreal ratio;
};

// The device rectangle under a widget of `size` at whose origin the painter
// stands, where it can be written in place: the painter draws on a 32-bit
// image, maps logical pixels to whole device pixels by a translation and one
// scale, and may draw over the whole rectangle.
std::optional<Place> placeOf(QPainter &painter, const QSize &size)
{
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || painter.hasClipping())
        return std::nullopt;
    QImage *image = static_cast<QImage *>(device);
    const QTransform t = painter.deviceTransform();
    const qreal scale = t.m11();
    if (!isOpaque32(image->format()) || t.type() > QTransform::TxScale || t.m22() != scale || scale <= 0
        || !isWhole(t.dx()) || !isWhole(t.dy()))
        return std::nullopt;
    const QRect rect(QPoint(int(t.dx()), int(t.dy())), size * scale);
    // The system clip is the part Qt asked for, less what lies over the
    // widget; drawing past it would draw over what is not repainted.
    const QRegion clip = engine->systemClip();
    if (rect.isEmpty() || !image->rect().contains(rect) || (!clip.isEmpty() && !(QRegion(rect) - clip).isEmpty()))
        return std::nullopt;
    return Place{image, rect, scale};
}

} // namespace

TPaintSurface::TPaintSurface(QPainter &painter, const QSize &size, qreal ratio) : m_painter(painter)
{
    if (const std::optional<Place> place = placeOf(painter, size)) {
        // The paint engine has already made the image its own (detached),
        // so bits() hands out the very pixels it paints.
        QImage &target = *place->image;
        const QRect &rect = place->rect;
        uchar *const origin = target.bits() + qsizetype(rect.top()) * target.bytesPerLine()
                              + qsizetype(rect.left()) * 4;
        m_image = QImage(origin, rect.width(), rect.height(), target.bytesPerLine(), QImage::Format_RGB32);
        m_image.setDevicePixelRatio(place->ratio);
        m_inPlace = true;
        return;
    }
    m_image = QImage(size * ratio, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
}

TPaintSurface::~TPaintSurface()
{
    if (!m_inPlace)
        m_painter.drawImage(QPoint(0, 0), m_image);
}
