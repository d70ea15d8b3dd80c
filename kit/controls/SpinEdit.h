// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FieldControl.h"

#include <QSpinBox>

// A whole number the user types or steps with the arrows, kept within
// MinValue and MaxValue (a layout gives them first, as it writes them).
// OnChange follows every change but those the setters make.
class TSpinEdit : public TFieldControl<QSpinBox>
{
    PELMORA_PUBLISHED

public:
    explicit TSpinEdit(QWidget *parent = nullptr);

    int MinValue() const { return minimum(); }
    void SetMinValue(int value);
    int MaxValue() const { return maximum(); }
    void SetMaxValue(int value);
    int Value() const { return value(); }
    void SetValue(int value);

    TNotifyEvent OnChange;

    bool UsesQtAccessible() const override { return true; }

private:
    bool m_setting = false;
};
