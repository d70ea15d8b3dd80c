#include "CustomControl.h"

#include "ProtectedCall.h"
#include "Published.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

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
    FitSurface();
    // The surface is presented whole; Qt need not clear behind it.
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
    if (!HandleAllocated() || !isVisible())
        return;
    m_presenting = true;
    repaint();
    m_presenting = false;
}

void TCustomControl::paintEvent(QPaintEvent *)
{
    FitSurface();
    if (!m_presenting || m_blank) {
        if (!(ControlStyle() & csOpaque))
            m_surface.fill(ColorToQRgb(Color()));
        ProtectedCall([this] { Paint(); });
        m_blank = false;
    }
    // The surface carries the widget's ratio, so it lands 1:1 on device
    // pixels; the painter clips it to the part Qt asked for.
    QPainter(this).drawImage(QPoint(0, 0), m_surface);
}

void TCustomControl::resizeEvent(QResizeEvent *event)
{
    TWidgetControl<QWidget>::resizeEvent(event);
    FitSurface();
}

void TCustomControl::FitSurface()
{
    const qreal ratio = devicePixelRatioF();
    const QSize size = this->size() * ratio;
    if (m_surface.size() == size && m_surface.devicePixelRatio() == ratio)
        return;
    QImage fitted(size, QImage::Format_RGB32);
    fitted.setDevicePixelRatio(ratio);
    fitted.fill(ColorToQRgb(Color()));
    // A resize keeps what was drawn (a repaint follows anyway); what was
    // drawn at another ratio is drawn again on the next paint, even one
    // that was asked only to present.
    if (m_surface.devicePixelRatio() == ratio)
        QPainter(&fitted).drawImage(0, 0, m_surface);
    else
        m_blank = true;
    m_surface = fitted;
    m_canvas.SetSurface(&m_surface);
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
    static const TClassInfo info{QStringLiteral("TCustomControl"), &TControl::StaticClassInfo(), {}};
    return info;
}
