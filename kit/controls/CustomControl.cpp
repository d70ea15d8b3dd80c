// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CustomControl.h"

#include "PaintSurface.h"
#include "ProtectedCall.h"
#include "Published.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <optional>

namespace {

// A mouse's side buttons (back, forward) and any others press nothing.
std::optional<TMouseButton> mouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return std::nullopt;
    }
}

TShiftState shiftState(const QMouseEvent *event)
{
    TShiftState shift = 0;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    const Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

} // namespace

TCustomControl::TCustomControl(QWidget *parent) : TWidgetControl<QWidget>(parent)
{
    m_canvas.SetSurfaceSource([this] { KeepPicture(); });
    // Every paint covers the whole control; Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCustomControl::Refresh()
{
    if (HandleAllocated() && isVisible())
        repaint();
}

void TCustomControl::Paint() {}

void TCustomControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TCustomControl::PresentCanvas()
{
    PresentCanvas(rect());
}

void TCustomControl::PresentCanvas(const QRegion &region)
{
    if (!HandleAllocated() || !isVisible())
        return;
    m_presenting = true;
    repaint(region);
    m_presenting = false;
}

void TCustomControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A picture drawn at another ratio (the window has moved to another
    // screen since) is not shown: the control is painted anew.
    if (m_presenting && !m_kept.isNull() && m_kept.devicePixelRatio() == devicePixelRatioF()) {
        painter.drawImage(QPoint(0, 0), m_kept);
        return;
    }
    DropPicture();
    TPaintSurface surface(painter, size(), devicePixelRatioF());
    PaintOn(surface.Image());
    m_canvas.SetSurface(nullptr);
}

void TCustomControl::resizeEvent(QResizeEvent *event)
{
    TWidgetControl<QWidget>::resizeEvent(event);
    // A repaint follows, which draws the control whole.
    DropPicture();
}

void TCustomControl::PaintOn(QImage &surface)
{
    if (!(ControlStyle() & csOpaque))
        surface.fill(ColorToQRgb(Color()));
    m_canvas.SetSurface(&surface);
    ProtectedCall([this] { Paint(); });
}

void TCustomControl::KeepPicture()
{
    if (!HandleAllocated() || !isVisible())
        return;
    // The caller has set the canvas up for its own drawing: the paint that
    // makes the picture leaves the pen, brush, font and pen position as they
    // were.
    const TPen pen = m_canvas.Pen();
    const TBrush brush = m_canvas.Brush();
    const QPoint penPos = m_canvas.PenPos();
    TFont font;
    font.Assign(m_canvas.Font());

    const qreal ratio = devicePixelRatioF();
    m_kept = QImage(size() * ratio, QImage::Format_RGB32);
    m_kept.setDevicePixelRatio(ratio);
    PaintOn(m_kept);

    m_canvas.Pen() = pen;
    m_canvas.Brush() = brush;
    m_canvas.MoveTo(penPos.x(), penPos.y());
    if (!(m_canvas.Font() == font))
        m_canvas.Font().Assign(font);
}

void TCustomControl::DropPicture()
{
    if (m_canvas.Surface() == &m_kept)
        m_canvas.SetSurface(nullptr);
    m_kept = QImage();
}

bool TCustomControl::DispatchMouseDown(QMouseEvent *event, TShiftState extra)
{
    const std::optional<TMouseButton> button = mouseButton(event->button());
    if (!button)
        return false;
    const QPoint p = event->position().toPoint();
    ProtectedCall([&] { MouseDown(*button, shiftState(event) | extra, p.x(), p.y()); });
    return true;
}

void TCustomControl::mousePressEvent(QMouseEvent *event)
{
    DispatchMouseDown(event, 0);
}

void TCustomControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (DispatchMouseDown(event, ssDouble) && (ControlStyle() & csDoubleClicks))
        DblClick();
}

void TCustomControl::mouseReleaseEvent(QMouseEvent *event)
{
    if ((ControlStyle() & csClickEvents) && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        Click();
}

void TCustomControl::ColorChanged()
{
    update();
}

const TClassInfo &TCustomControl::StaticClassInfo()
{
    static const TClassInfo info{.name = QStringLiteral("TCustomControl"), .parent = &TControl::StaticClassInfo()};
    return info;
}
