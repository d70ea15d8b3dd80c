// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StandardClasses.h"

#include "BarChart.h"
#include "Bevel.h"
#include "BitBtn.h"
#include "Edit.h"
#include "Image.h"
#include "Label.h"
#include "PageControl.h"
#include "RadioButton.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "TabSheet.h"

const std::vector<const TClassInfo *> &StandardClasses()
{
    static const std::vector<const TClassInfo *> classes{
        &TBitBtn::StaticClassInfo(),     &TLabel::StaticClassInfo(),       &TBevel::StaticClassInfo(),
        &TImage::StaticClassInfo(),      &TPageControl::StaticClassInfo(), &TTabSheet::StaticClassInfo(),
        &TEdit::StaticClassInfo(),       &TRadioButton::StaticClassInfo(), &TSpinEdit::StaticClassInfo(),
        &TStringGrid::StaticClassInfo(), &TBarChart::StaticClassInfo(),
    };
    return classes;
}
