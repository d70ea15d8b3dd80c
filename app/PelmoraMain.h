// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BitBtn.h"
#include "Form.h"
#include "Published.h"
#include "USState.h"
#include "Varnel.h"

// The main window's controls, each a member and a published field.
#define PELMORA_MAIN_CONTROLS(X) \
    X(TBitBtn, btnAbout)         \
    X(TBitBtn, btnClose)         \
    X(TtarvVarnel, tarvVarnel1)  \
    X(TBitBtn, btnToggle)

// The main window: the map, the toggle for its labels, About and Close.
// A click on a state shows that state's facts; the map is repainted after.
class TfPelmoraMain : public TForm
{
    PELMORA_PUBLISHED

public:
    explicit TfPelmoraMain(QWidget *owner = nullptr);

    PELMORA_MAIN_CONTROLS(PELMORA_CONTROL_MEMBER)

    void btnAboutClick(TObject *Sender);
    void btnToggleClick(TObject *Sender);
    // The handler behind every tarvVarnel1<Key>Click: the state's facts, then a repaint.
    void tarvVarnel1StateClick(TUSState state);
};

extern TfPelmoraMain *fPelmoraMain;
