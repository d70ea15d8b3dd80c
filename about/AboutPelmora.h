// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bevel.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "PageControl.h"
#include "Published.h"
#include "TabSheet.h"

// The About window's controls, page by page, each a member and a published field.
#define PELMORA_ABOUT_CONTROLS(X) \
    X(TPageControl, PageControl1) \
    X(TTabSheet, tsFront)         \
    X(TBevel, Bevel1)             \
    X(TImage, imgFrontPicture)    \
    X(TLabel, lblSloganStart)     \
    X(TLabel, Label1)             \
    X(TLabel, Label2)             \
    X(TLabel, Label3)             \
    X(TTabSheet, tsBack)          \
    X(TBevel, Bevel2)             \
    X(TImage, imgBackPicture)     \
    X(TLabel, Label8)             \
    X(TLabel, Label7)             \
    X(TLabel, Label6)             \
    X(TLabel, Label5)             \
    X(TBevel, Bevel3)             \
    X(TLabel, Label4)             \
    X(TLabel, Label9)             \
    X(TLabel, Label11)            \
    X(TLabel, lblBackEmail)       \
    X(TTabSheet, tsBook)          \
    X(TImage, imgBook)

// The maker's name, contact details and promotion on three pages. Only the
// two e-mail labels (they open the mail client) and the book's cover (it
// opens the book's web page) react to the mouse. Everything it shows of the
// maker comes from build settings, through its layout.
class TfAboutPelmora : public TForm
{
    PELMORA_PUBLISHED

public:
    explicit TfAboutPelmora(QWidget *owner = nullptr);

    PELMORA_ABOUT_CONTROLS(PELMORA_CONTROL_MEMBER)

    // Shows a new About window modally and frees it once it is closed.
    static void ShowAbout();

    void FormActivate(TObject *Sender);
    void lblBackEmailClick(TObject *Sender);
    void imgBookClick(TObject *Sender);
};
