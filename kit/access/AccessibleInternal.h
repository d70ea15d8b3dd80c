// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

// What assistive technology sees of a Qt widget a kit control is built from
// (a page control's tab bar, a form's scroll area and its scroll bars), in
// place of Qt's own description: the control presents what such a widget
// does (a page control's tabs are its parts), and the widget, like the kit's
// own objects, offers no action and says it is not enabled while a modal
// window blocks its window.
class TAccessibleInternal : public QAccessibleWidget
{
public:
    explicit TAccessibleInternal(QWidget *widget);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
};
