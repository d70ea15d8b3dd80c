// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"

#include <QPixmap>
#include <QWidget>

// A picture drawn at its natural size from the top-left corner, over
// whatever is behind it (transparent pixels stay so). Picture names the
// image file, normally a Qt resource such as ":/about/book.xpm". With
// AutoSize the control takes the picture's size, whatever bounds it is given.
// On a screen of higher density it is drawn from a doubled copy (PixelArt).
// A left click inside it raises OnClick. For assistive technology a picture
// with an OnClick handler is a link; one that is neither a link nor given an
// accessible name (QWidget::setAccessibleName) is decoration, left out.
class TImage : public TWidgetControl<QWidget>
{
    PELMORA_PUBLISHED

public:
    explicit TImage(QWidget *parent = nullptr);

    QString Picture() const { return m_picture; }
    // Throws when the file cannot be read as an image.
    void SetPicture(const QString &resource);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);

    void SetBounds(int left, int top, int width, int height) override;
    QAccessible::Role AccessibleRole() const override;
    bool Decorative() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_picture;
    QPixmap m_pixmap;
    QPixmap m_dense; // the picture at the screen's density, made when first drawn there
    bool m_autoSize = false;
};
