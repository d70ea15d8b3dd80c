// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"
#include "Label.h"
#include "PageControl.h"
#include "Published.h"

#define PELMORA_FUZZ_CONTROLS(X) X(TLabel, Label1) X(TPageControl, PageControl1)

// The form the fuzzer reads into: the kit's own classes only, with the
// handlers the real layouts name and two fields, so that binding events and
// fields is reached as well as the properties.
class TFuzzForm : public TForm
{
    PELMORA_PUBLISHED

public:
    explicit TFuzzForm(QWidget *owner = nullptr) : TForm(owner) {}

    PELMORA_FUZZ_CONTROLS(PELMORA_CONTROL_MEMBER)

    // Reading binds handlers but never calls them.
    void Handler(TObject *) {}
};
