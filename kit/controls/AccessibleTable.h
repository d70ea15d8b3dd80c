// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Implemented, beside TAccessibleParts, by a control whose parts are the
// cells of a table, row by row (part row * ColumnCount() + column): what
// it draws, a reader reads as that table (AccessibleControl).
class TAccessibleTable
{
public:
    virtual ~TAccessibleTable() = default;

    virtual int RowCount() const = 0;
    virtual int ColumnCount() const = 0;
    virtual QString ColumnTitle(int column) const = 0;
};
