// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PelmoraFacts.h"

#include "LayoutLoader.h"
#include "Published.h"
#include "Screen.h"
#include "StateFacts.h"
#include "SysUtils.h"
#include "USState.h"

#include <memory>

namespace {

// Each fact's caption label and the label beside it that shows its value,
// top to bottom.
using FactLabel = TLabel *TfStateFacts::*;
constexpr std::pair<FactLabel, FactLabel> FactLabels[] = {
    {&TfStateFacts::lblNickname, &TfStateFacts::lblNicknameB},
    {&TfStateFacts::lblTotalArea, &TfStateFacts::lblTotalAreaB},
    {&TfStateFacts::lblTotalAreaRank, &TfStateFacts::lblTotalAreaRankB},
    {&TfStateFacts::lblLandArea, &TfStateFacts::lblLandAreaB},
    {&TfStateFacts::lblLandAreaRank, &TfStateFacts::lblLandAreaRankB},
    {&TfStateFacts::lblCapital, &TfStateFacts::lblCapitalB},
    {&TfStateFacts::lblMotto, &TfStateFacts::lblMottoB},
    {&TfStateFacts::lblFlower, &TfStateFacts::lblFlowerB},
    {&TfStateFacts::lblBird, &TfStateFacts::lblBirdB},
    {&TfStateFacts::lblTree, &TfStateFacts::lblTreeB},
    {&TfStateFacts::lblSong, &TfStateFacts::lblSongB},
    {&TfStateFacts::lblEnteredUnionDate, &TfStateFacts::lblEnteredUnionDateB},
    {&TfStateFacts::lblEnteredUnionRank, &TfStateFacts::lblEnteredUnionRankB},
};

} // namespace

TfStateFacts::TfStateFacts(QWidget *owner) : TForm(owner)
{
    LoadLayout(*this, QStringLiteral(":/facts/PelmoraFacts.layout"));
    // A reader says "Capital: Sacramento": each value is labelled by its caption.
    for (const auto &[caption, value] : FactLabels)
        (this->*caption)->SetFocusControl(this->*value);
}

QString TfStateFacts::SpokenFacts() const
{
    QStringList sentences;
    for (const auto &[caption, value] : FactLabels)
        sentences << (this->*caption)->Caption() + u": " + (this->*value)->Caption() + u'.';
    return sentences.join(u' ');
}

void TfStateFacts::FormCreate(TObject *)
{
    if (ScreenColorDepth() <= 8) {
        OnPaint = TNotifyEvent();
        SetColor(clSilver);
    }
}

void TfStateFacts::FormPaint(TObject *)
{
    // Rounded up, so the 256 bands reach the bottom; bands below it are clipped.
    const int h = (ClientHeight() + 255) / 256;
    for (int i = 0; i < 256; ++i) {
        Canvas().Brush().SetColor(RGB(i, 0, i));
        Canvas().FillRect(0, i * h, ClientWidth(), (i + 1) * h);
    }
}

void TfStateFacts::ShowStateFacts(const QString &Key)
{
    // No owner: the window is freed when this call ends, however it ends.
    const std::unique_ptr<TfStateFacts> fStateFacts(new TfStateFacts(nullptr));
    if (const std::optional<TUSState> state = StateFromKey(Key)) {
        TfStateFacts &f = *fStateFacts;
        f.SetCaption(Format(QStringLiteral("%s %s"), {f.Caption(), StateDisplayName(*state)}));

        // The store every map control carries: what the main window's map holds.
        const TStateFacts &facts = StateFactsOf(*state);
        f.lblNicknameB->SetCaption(Format(QStringLiteral("\"%s\""), {facts.Nickname.toString()}));
        f.lblTotalAreaB->SetCaption(Format(QStringLiteral("%d square miles"), {facts.TotalArea}));
        f.lblTotalAreaRankB->SetCaption(Format(QStringLiteral("%d"), {facts.TotalAreaRank}));
        f.lblLandAreaB->SetCaption(Format(QStringLiteral("%d square miles"), {facts.LandArea}));
        f.lblLandAreaRankB->SetCaption(Format(QStringLiteral("%d"), {facts.LandAreaRank}));
        f.lblCapitalB->SetCaption(Format(QStringLiteral("%s"), {facts.Capital.toString()}));
        f.lblMottoB->SetCaption(Format(QStringLiteral("\"%s\""), {facts.Motto.toString()}));
        f.lblFlowerB->SetCaption(Format(QStringLiteral("%s"), {facts.Flower.toString()}));
        f.lblBirdB->SetCaption(Format(QStringLiteral("%s"), {facts.Bird.toString()}));
        f.lblTreeB->SetCaption(Format(QStringLiteral("%s"), {facts.Tree.toString()}));
        f.lblSongB->SetCaption(Format(QStringLiteral("\"%s\""), {facts.Song.toString()}));
        f.lblEnteredUnionDateB->SetCaption(Format(QStringLiteral("%s"), {DateToStr(facts.EnteredUnionDate)}));
        f.lblEnteredUnionRankB->SetCaption(Format(QStringLiteral("%d"), {facts.EnteredUnionRank}));
    }
    // Nothing in the window takes focus, so a reader announces the window
    // alone; its description has it read every fact on opening as well.
    fStateFacts->setAccessibleDescription(fStateFacts->SpokenFacts());
    fStateFacts->ShowModal();
}

const TClassInfo &TfStateFacts::StaticClassInfo()
{
    static const TClassInfo info = [] {
        using F = TfStateFacts;
        TClassInfo c;
        c.name = QStringLiteral("TfStateFacts");
        c.parent = &TForm::StaticClassInfo();
        c.fields = {
            PELMORA_FIELD(F, lblNickname),
            PELMORA_FIELD(F, lblTotalArea),
            PELMORA_FIELD(F, lblTotalAreaRank),
            PELMORA_FIELD(F, lblLandArea),
            PELMORA_FIELD(F, lblLandAreaRank),
            PELMORA_FIELD(F, lblCapital),
            PELMORA_FIELD(F, lblMotto),
            PELMORA_FIELD(F, lblFlower),
            PELMORA_FIELD(F, lblBird),
            PELMORA_FIELD(F, lblTree),
            PELMORA_FIELD(F, lblSong),
            PELMORA_FIELD(F, lblEnteredUnionDate),
            PELMORA_FIELD(F, lblEnteredUnionRank),
            PELMORA_FIELD(F, lblNicknameB),
            PELMORA_FIELD(F, lblTotalAreaB),
            PELMORA_FIELD(F, lblTotalAreaRankB),
            PELMORA_FIELD(F, lblLandAreaB),
            PELMORA_FIELD(F, lblLandAreaRankB),
            PELMORA_FIELD(F, lblCapitalB),
            PELMORA_FIELD(F, lblMottoB),
            PELMORA_FIELD(F, lblFlowerB),
            PELMORA_FIELD(F, lblBirdB),
            PELMORA_FIELD(F, lblTreeB),
            PELMORA_FIELD(F, lblSongB),
            PELMORA_FIELD(F, lblEnteredUnionDateB),
            PELMORA_FIELD(F, lblEnteredUnionRankB),
        };
        c.methods = {
            PELMORA_METHOD(F, FormCreate),
            PELMORA_METHOD(F, FormPaint),
        };
        return c;
    }();
    return info;
}
