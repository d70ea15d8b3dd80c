// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzForm.h"

#include "FuzzHandlerNames.h"
#include "Published.h"

const TClassInfo &TFuzzForm::StaticClassInfo()
{
    using namespace Published;
    static const TClassInfo info = [] {
        TClassInfo c{.name = QStringLiteral("TFuzzForm"), .parent = &TForm::StaticClassInfo()};
        for (const char *name : kFuzzHandlerNames)
            c.methods.push_back(Method(QLatin1String(name), &TFuzzForm::Handler));
        c.fields = PELMORA_CONTROL_FIELDS(TFuzzForm, PELMORA_FUZZ_CONTROLS);
        return c;
    }();
    return info;
}
