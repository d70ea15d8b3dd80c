#pragma once

#include "Canvas.h"
#include "Control.h"

#include <QImage>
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

// A control that draws itself. Its Canvas draws into an off-screen 32-bit
// surface the size of the control at the control's device pixel ratio,
// which each Qt paint presents pixel for pixel. A repaint
// erases the surface to the control's colour (unless csOpaque), then runs
// Paint over the whole surface, whatever part Qt asked for.
class TCustomControl : public TWidgetControl<QWidget>
{
    PELMORA_PUBLISHED

public:
    explicit TCustomControl(QWidget *parent = nullptr);

    TCanvas &Canvas() { return m_canvas; }
    const QImage &Surface() const { return m_surface; }

    // Repaints the whole control before returning; does nothing without a window.
    void Refresh();

    TMouseEvent OnMouseDown;

    QAccessible::Role AccessibleRole() const override { return QAccessible::Graphic; }

protected:
    virtual void Paint();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    // Shows what has been drawn on the canvas outside Paint, without repainting.
    void PresentCanvas();

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void ColorChanged() override;

private:
    // Raises MouseDown for a left, right or middle press; false for any other button.
    bool DispatchMouseDown(QMouseEvent *event, TShiftState extra);
    // Gives the surface the control's size and device pixel ratio.
    void FitSurface();

    TCanvas m_canvas;
    QImage m_surface;
    bool m_presenting = false;
    bool m_blank = false; // the surface is new at another ratio and has not been painted
};
