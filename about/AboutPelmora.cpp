// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutPelmora.h"

#include "AboutSettings.h"
#include "Application.h"
#include "LayoutLoader.h"
#include "Published.h"
#include "Shell.h"

#include <memory>

TfAboutPelmora::TfAboutPelmora(QWidget *owner) : TForm(owner)
{
    LoadLayout(*this, QStringLiteral(":/about/AboutPelmora.layout"));
    // The maker's logo and the book's cover say something; the other
    // picture is decoration, which readers pass over.
    imgFrontPicture->setAccessibleName(QString::fromUtf8(AboutSettings::Business));
    imgBook->setAccessibleName(QString::fromUtf8(AboutSettings::BookTitle));
}

void TfAboutPelmora::ShowAbout()
{
    // A new window for every showing; it is freed however the showing ends.
    const auto form = std::make_unique<TfAboutPelmora>(nullptr);
    form->ShowModal();
}

void TfAboutPelmora::FormActivate(TObject *)
{
    PageControl1->SetActivePageIndex(0);
}

void TfAboutPelmora::lblBackEmailClick(TObject *)
{
    // The address written to is a setting of its own, not the text shown.
    ShellExecute(Application->Handle(), QStringLiteral("open"), QStringLiteral("mailto:") + QString::fromUtf8(AboutSettings::EmailMailto));
}

void TfAboutPelmora::imgBookClick(TObject *)
{
    ShellExecute(Application->Handle(), QStringLiteral("open"), QString::fromUtf8(AboutSettings::BookUrl));
}

const TClassInfo &TfAboutPelmora::StaticClassInfo()
{
    static const TClassInfo info = [] {
        using F = TfAboutPelmora;
        TClassInfo c{.name = QStringLiteral("TfAboutPelmora"), .parent = &TForm::StaticClassInfo()};
        c.fields = {
            PELMORA_FIELD(F, PageControl1),
            PELMORA_FIELD(F, tsFront),
            PELMORA_FIELD(F, Bevel1),
            PELMORA_FIELD(F, imgFrontPicture),
            PELMORA_FIELD(F, lblSloganStart),
            PELMORA_FIELD(F, Label1),
            PELMORA_FIELD(F, Label2),
            PELMORA_FIELD(F, Label3),
            PELMORA_FIELD(F, tsBack),
            PELMORA_FIELD(F, Bevel2),
            PELMORA_FIELD(F, imgBackPicture),
            PELMORA_FIELD(F, Label8),
            PELMORA_FIELD(F, Label7),
            PELMORA_FIELD(F, Label6),
            PELMORA_FIELD(F, Label5),
            PELMORA_FIELD(F, Bevel3),
            PELMORA_FIELD(F, Label4),
            PELMORA_FIELD(F, Label9),
            PELMORA_FIELD(F, Label11),
            PELMORA_FIELD(F, lblBackEmail),
            PELMORA_FIELD(F, tsBook),
            PELMORA_FIELD(F, imgBook),
        };
        c.methods = {
            PELMORA_METHOD(F, FormActivate),
            PELMORA_METHOD(F, lblBackEmailClick),
            PELMORA_METHOD(F, imgBookClick),
        };
        return c;
    }();
    return info;
}
