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

#include <array>

#define PELMORA_STANDARD_CLASS(T) (TStandardClass{u## #T, &T::StaticClassInfo})

namespace {

constexpr std::array Classes{
    PELMORA_STANDARD_CLASS(TBitBtn),     PELMORA_STANDARD_CLASS(TLabel),       PELMORA_STANDARD_CLASS(TBevel),
    PELMORA_STANDARD_CLASS(TImage),      PELMORA_STANDARD_CLASS(TPageControl), PELMORA_STANDARD_CLASS(TTabSheet),
    PELMORA_STANDARD_CLASS(TEdit),       PELMORA_STANDARD_CLASS(TRadioButton), PELMORA_STANDARD_CLASS(TSpinEdit),
    PELMORA_STANDARD_CLASS(TStringGrid), PELMORA_STANDARD_CLASS(TBarChart),
};

} // namespace

std::span<const TStandardClass> StandardClasses()
{
    return Classes;
}

const TClassInfo *FindStandardClass(QStringView name)
{
    for (const TStandardClass &standard : Classes) {
        if (standard.name.compare(name, Qt::CaseInsensitive) == 0)
            return &standard.info();
    }
    return nullptr;
}
