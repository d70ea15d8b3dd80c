// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bevel.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "PageControl.h"
#include "TabSheet.h"

// The maker's name, contact details and promotion on three pages. Only the
// two e-mail labels (they open the mail client) and the book's cover (it
// opens the book's web page) react to the mouse. Everything it shows of the
// maker comes from build settings, through its layout.
class TfAboutPelmora : public TForm
{
    PELMORA_PUBLISHED

public:
    explicit TfAboutPelmora(QWidget *owner = nullptr);

    TPageControl *PageControl1 = nullptr;
    TTabSheet *tsFront = nullptr;
    TBevel *Bevel1 = nullptr;
    TImage *imgFrontPicture = nullptr;
    TLabel *lblSloganStart = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TTabSheet *tsBack = nullptr;
    TBevel *Bevel2 = nullptr;
    TImage *imgBackPicture = nullptr;
    TLabel *Label8 = nullptr;
    TLabel *Label7 = nullptr;
    TLabel *Label6 = nullptr;
    TLabel *Label5 = nullptr;
    TBevel *Bevel3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label9 = nullptr;
    TLabel *Label11 = nullptr;
    TLabel *lblBackEmail = nullptr;
    TTabSheet *tsBook = nullptr;
    TImage *imgBook = nullptr;

    // Shows a new About window modally and frees it once it is closed.
    static void ShowAbout();

    void FormActivate(TObject *Sender);
    void lblBackEmailClick(TObject *Sender);
    void imgBookClick(TObject *Sender);
};
