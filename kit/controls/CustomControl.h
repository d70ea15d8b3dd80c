// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"
#include "Control.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftFlag {
    ssShift = 1 << 0,
    ssAlt = 1 << 1,
    ssCtrl = 1 << 2,
    ssLeft = 1 << 3,
    ssRight = 1 << 4,
    ssMiddle = 1 << 5,
    ssDouble = 1 << 6,
};
using TShiftState = int;

using TMouseEvent = std::function<void(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

// A control that draws itself. Each Qt paint binds its Canvas to the pixels
// under the control at the device's own resolution (the window's backing
// store itself where Qt allows it: see TPaintSurface), erases them to the
// control's colour (unless csOpaque), then runs Paint over the whole
// control, whatever part Qt asked for.
//
// Drawing on the Canvas outside a paint draws on a picture of what the
// window shows: Paint makes it the first time it is needed, PresentCanvas
// shows it, and the next paint drops it. A control that is never drawn on
// outside a paint keeps no picture of its own.
class TCustomControl : public TWidgetControl<QWidget>
{
    PELMORA_PUBLISHED

public:
    explicit TCustomControl(QWidget *parent = nullptr);

    TCanvas &Canvas() { return m_canvas; }
    const TCanvas &Canvas() const { return m_canvas; }

    // Repaints the whole control before returning; does nothing without a window.
    void Refresh();

    TMouseEvent OnMouseDown;

    QAccessible::Role AccessibleRole() const override { return QAccessible::Graphic; }

protected:
    virtual void Paint();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    // Shows what has been drawn on the canvas outside Paint, without
    // repainting (a repaint if nothing was): all of it, or only what lies in
    // `region`, the one part that changed.
    void PresentCanvas();
    void PresentCanvas(const QRegion &region);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void ColorChanged() override;

private:
    // Raises MouseDown for a left, right or middle press; false for any other button.
    bool DispatchMouseDown(QMouseEvent *event, TShiftState extra);
    // Erases `surface` (unless csOpaque) and runs Paint on it, leaving the
    // canvas bound to it.
    void PaintOn(QImage &surface);
    // The canvas's surface source: binds it to the kept picture, made anew
    // if there is none; nothing while the control is not shown.
    void KeepPicture();
    void DropPicture();

    TCanvas m_canvas;
    QImage m_kept; // what the window shows and the canvas drew on since
    bool m_presenting = false;
};
