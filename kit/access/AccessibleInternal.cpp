// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleInternal.h"

#include "Form.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>

namespace {

// The role of each kind of inner widget; anything else is a plain pane.
QAccessible::Role roleOf(const QWidget *widget)
{
    if (qobject_cast<const QTabBar *>(widget))
        return QAccessible::PageTabList;
    if (qobject_cast<const QScrollBar *>(widget))
        return QAccessible::ScrollBar;
    if (qobject_cast<const QAbstractButton *>(widget))
        return QAccessible::PushButton;
    if (qobject_cast<const QStackedWidget *>(widget))
        return QAccessible::LayeredPane;
    return QAccessible::Client;
}

} // namespace

TAccessibleInternal::TAccessibleInternal(QWidget *widget) : QAccessibleWidget(widget, roleOf(widget)) {}

QAccessible::State TAccessibleInternal::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.disabled = state.disabled || TForm::WindowBlocked(widget());
    return state;
}

QStringList TAccessibleInternal::actionNames() const
{
    return TForm::WindowBlocked(widget()) ? QStringList() : QAccessibleWidget::actionNames();
}

void TAccessibleInternal::doAction(const QString &actionName)
{
    if (!TForm::WindowBlocked(widget()))
        QAccessibleWidget::doAction(actionName);
}
