// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleTableControl.h"

#include "AccessibleTable.h"
#include "Control.h"

TAccessibleTableControl::TAccessibleTableControl(TControl *control) : TAccessibleControl(control) {}

const TAccessibleTable *TAccessibleTableControl::Table() const
{
    return dynamic_cast<const TAccessibleTable *>(Control());
}

void *TAccessibleTableControl::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return TAccessibleControl::interface_cast(type);
}

QAccessibleInterface *TAccessibleTableControl::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    const std::vector<QAccessible::Id> &ids = PartIds();
    const std::size_t index = std::size_t(row) * std::size_t(columnCount()) + std::size_t(column);
    return index < ids.size() ? QAccessible::accessibleInterface(ids[index]) : nullptr;
}

QString TAccessibleTableControl::columnDescription(int column) const
{
    return column >= 0 && column < columnCount() ? Table()->ColumnTitle(column) : QString();
}

int TAccessibleTableControl::columnCount() const
{
    return Table()->ColumnCount();
}

int TAccessibleTableControl::rowCount() const
{
    return Table()->RowCount();
}
