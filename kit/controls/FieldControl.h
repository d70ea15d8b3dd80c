// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"

#include <QPalette>

// A control whose content sits on a field of its own, as text is typed into
// or a table is read from: the field is the control's Color, the window
// colour unless set (it does not follow the parent's), and its text the
// font's colour.
template<class W>
class TFieldControl : public TWidgetControl<W>
{
public:
    explicit TFieldControl(QWidget *parent = nullptr) : TWidgetControl<W>(parent) { this->SetColor(clWindow); }

protected:
    void ColorChanged() override
    {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Base, ColorToQColor(this->Color()));
        this->setPalette(palette);
    }

    void FontChanged() override
    {
        TControl::FontChanged();
        QPalette palette = this->palette();
        palette.setColor(QPalette::Text, ColorToQColor(this->Font().Color()));
        this->setPalette(palette);
    }
};
