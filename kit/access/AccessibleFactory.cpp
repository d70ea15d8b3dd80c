// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleFactory.h"

#include "AccessibleControl.h"
#include "AccessibleInternal.h"
#include "AccessibleTable.h"
#include "AccessibleTableControl.h"
#include "Control.h"

#include <QWidget>
QAccessibleInterface *AccessibleFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // Qt's own factory, asked next, describes what this one leaves.
    if (TControl *control = TControl::FromWidget(widget)) {
        if (control->UsesQtAccessible())
            return nullptr;
        if (dynamic_cast<TAccessibleTable *>(control))
            return new TAccessibleTableControl(control);
        return new TAccessibleControl(control);
    }
    // Up to the widget's own window only: a window over a control (a message
    // box over a form) and what it holds are none of the control's.
    for (QWidget *inner = widget; !inner->isWindow(); inner = inner->parentWidget()) {
        if (const TControl *control = TControl::FromWidget(inner->parentWidget()))
            return control->UsesQtAccessible() ? nullptr : new TAccessibleInternal(widget);
    }
    return nullptr;
}
