// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"
#include "Label.h"

#include <QString>

// The thirteen facts of one state, yellow captions beside white values, on a
// black-to-magenta gradient (plain silver on a screen of 256 colours or fewer).
class TfStateFacts : public TForm
{
    PELMORA_PUBLISHED

public:
    explicit TfStateFacts(QWidget *owner = nullptr);

    TLabel *lblNickname = nullptr;
    TLabel *lblTotalArea = nullptr;
    TLabel *lblTotalAreaRank = nullptr;
    TLabel *lblLandArea = nullptr;
    TLabel *lblLandAreaRank = nullptr;
    TLabel *lblCapital = nullptr;
    TLabel *lblMotto = nullptr;
    TLabel *lblFlower = nullptr;
    TLabel *lblBird = nullptr;
    TLabel *lblTree = nullptr;
    TLabel *lblSong = nullptr;
    TLabel *lblEnteredUnionDate = nullptr;
    TLabel *lblEnteredUnionRank = nullptr;
    TLabel *lblNicknameB = nullptr;
    TLabel *lblTotalAreaB = nullptr;
    TLabel *lblTotalAreaRankB = nullptr;
    TLabel *lblLandAreaB = nullptr;
    TLabel *lblLandAreaRankB = nullptr;
    TLabel *lblCapitalB = nullptr;
    TLabel *lblMottoB = nullptr;
    TLabel *lblFlowerB = nullptr;
    TLabel *lblBirdB = nullptr;
    TLabel *lblTreeB = nullptr;
    TLabel *lblSongB = nullptr;
    TLabel *lblEnteredUnionDateB = nullptr;
    TLabel *lblEnteredUnionRankB = nullptr;

    // Every caption and its value as sentences: "Capital: Sacramento. …".
    QString SpokenFacts() const;

    // On a screen of 256 colours or fewer: no gradient, a silver window.
    void FormCreate(TObject *Sender);
    // 256 bands from black to magenta, together at least the client height.
    void FormPaint(TObject *Sender);

    // Shows the facts of the state with this key ("NewHampshire") modally
    // and frees the window when it closes. A key that is no state's, exactly,
    // leaves the window as its layout has it.
    static void ShowStateFacts(const QString &Key);
};
