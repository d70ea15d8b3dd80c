// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessiblePart.h"

#include "AccessibleParts.h"
#include "AccessibleTable.h"
#include "Form.h"

TAccessiblePart::TAccessiblePart(QWidget *control, TAccessibleParts *parts, int index)
    : m_control(control), m_parts(parts), m_index(index)
{}

bool TAccessiblePart::isValid() const
{
    return m_control;
}

QWindow *TAccessiblePart::window() const
{
    return m_control ? m_control->window()->windowHandle() : nullptr;
}

QAccessibleInterface *TAccessiblePart::parent() const
{
    return QAccessible::queryAccessibleInterface(m_control);
}

QString TAccessiblePart::text(QAccessible::Text t) const
{
    if (!m_control)
        return {};
    switch (t) {
    case QAccessible::Name:
        return m_parts->Part(m_index).name;
    case QAccessible::Description:
        return m_parts->Part(m_index).description;
    default:
        return {};
    }
}

QRect TAccessiblePart::rect() const
{
    if (!m_control)
        return {};
    const QRect local = m_parts->Part(m_index).rect;
    return local.translated(m_control->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role TAccessiblePart::role() const
{
    return m_control ? m_parts->Part(m_index).role : QAccessible::NoRole;
}

QAccessible::State TAccessiblePart::state() const
{
    QAccessible::State state;
    if (m_control) {
        const TAccessibleParts::TPart part = m_parts->Part(m_index);
        state.selected = part.selected;
        state.focusable = state.focused = part.focused;
    }
    state.invisible = !m_control || !m_control->isVisible();
    state.offscreen = state.invisible;
    state.disabled = !m_control || !m_control->isEnabled() || TForm::WindowBlocked(m_control);
    return state;
}

void *TAccessiblePart::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    if (type == QAccessible::TableCellInterface && Table())
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

const TAccessibleTable *TAccessiblePart::Table() const
{
    return m_control ? dynamic_cast<const TAccessibleTable *>(m_parts) : nullptr;
}

bool TAccessiblePart::isSelected() const
{
    return m_control && m_parts->Part(m_index).selected;
}

int TAccessiblePart::columnIndex() const
{
    const TAccessibleTable *table = Table();
    return table ? m_index % table->ColumnCount() : -1;
}

int TAccessiblePart::rowIndex() const
{
    const TAccessibleTable *table = Table();
    return table ? m_index / table->ColumnCount() : -1;
}

QStringList TAccessiblePart::actionNames() const
{
    if (TForm::WindowBlocked(m_control))
        return {};
    return {pressAction()};
}

void TAccessiblePart::doAction(const QString &actionName)
{
    if (!m_control || actionName != pressAction() || TForm::WindowBlocked(m_control))
        return;
    // Once the caller has its answer: a press may open a modal window, whose
    // loop would hold a screen reader waiting on the call until it closes.
    // Qt drops the call if the control is gone by then, and a modal window
    // opened meanwhile refuses it.
    QMetaObject::invokeMethod(
        m_control,
        [control = m_control.data(), parts = m_parts, index = m_index] {
            if (!TForm::WindowBlocked(control))
                parts->PressPart(index);
        },
        Qt::QueuedConnection);
}
