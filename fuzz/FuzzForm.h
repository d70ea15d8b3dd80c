// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"
#include "Label.h"
#include "PageControl.h"

// The form the fuzzer reads into: the kit's own classes only, with the
// handlers the real layouts name and two fields, so that binding events and
// fields is reached as well as the properties.
class TFuzzForm : public TForm
{
    PELMORA_PUBLISHED

public:
    explicit TFuzzForm(QWidget *owner = nullptr) : TForm(owner) {}

    TLabel *Label1 = nullptr;
    TPageControl *PageControl1 = nullptr;

    // Reading binds handlers but never calls them.
    void Handler(TObject *) {}
};
