// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

// Implemented by a control that draws several things a user picks one of
// with the mouse (the map's states, a page control's tabs). Assistive
// technology offers each part as a child object of the control with a
// "Press" action; AccessibleControl reads the parts through this interface.
class TAccessibleParts
{
public:
    struct TPart
    {
        QString name;
        QString description;
        QRect rect; // in the control's pixels
        QAccessible::Role role = QAccessible::PushButton;
        bool selected = false;
        bool focused = false; // keys go to it (a page control's shown tab)
    };

    virtual ~TAccessibleParts() = default;

    virtual int PartCount() const = 0;
    virtual TPart Part(int index) const = 0;
    // The part a left press at this point of the control picks, or -1.
    virtual int PartAt(QPoint point) const = 0;
    // Does what a left press on the part does.
    virtual void PressPart(int index) = 0;
};
