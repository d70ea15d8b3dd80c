// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBackingStore>
#include <QImage>
#include <QWidget>

// What the window shows of the widget: its device pixels on the window's
// backing store, where Qt paints it, carrying the window's ratio. Null
// where the backing store is not an image.
inline QImage shownPixels(const QWidget &widget)
{
    QBackingStore *store = widget.backingStore();
    const QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    const QImage &window = *static_cast<const QImage *>(device);
    const qreal ratio = window.devicePixelRatio();
    const QPoint origin = widget.mapTo(widget.window(), QPoint(0, 0)) * ratio;
    QImage shown = window.copy(QRect(origin, widget.size() * ratio)).convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    return shown;
}
