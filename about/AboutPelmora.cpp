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
    ShellExecute(Application->Handle(), QStringLiteral("open"),
                 QStringLiteral("mailto:") + QString::fromUtf8(AboutSettings::EmailMailto));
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
        c.fields = PELMORA_CONTROL_FIELDS(TfAboutPelmora, PELMORA_ABOUT_CONTROLS);
        c.methods = {
            PELMORA_METHOD(F, FormActivate),
            PELMORA_METHOD(F, lblBackEmailClick),
            PELMORA_METHOD(F, imgBookClick),
        };
        return c;
    }();
    return info;
}
