// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"
#include "Label.h"
#include "Published.h"

#include <QString>

// The thirteen facts, top to bottom, the one list of them beside the layout
// and the facts store: fact Name has a caption label lblName and a value
// label lblNameB showing TStateFacts::Name in the Format pattern beside it
// (a date as DateToStr writes it). Each row is ROW(X, Name, pattern); X only
// passes through, for PELMORA_FACTS_CONTROLS.
#define PELMORA_FACTS_ROWS(ROW, X)       \
    ROW(X, Nickname, "\"%s\"")           \
    ROW(X, TotalArea, "%d square miles") \
    ROW(X, TotalAreaRank, "%d")          \
    ROW(X, LandArea, "%d square miles")  \
    ROW(X, LandAreaRank, "%d")           \
    ROW(X, Capital, "%s")                \
    ROW(X, Motto, "\"%s\"")              \
    ROW(X, Flower, "%s")                 \
    ROW(X, Bird, "%s")                   \
    ROW(X, Tree, "%s")                   \
    ROW(X, Song, "\"%s\"")               \
    ROW(X, EnteredUnionDate, "%s")       \
    ROW(X, EnteredUnionRank, "%d")

// The facts window's controls: a fact's two labels, lblName and lblNameB.
#define PELMORA_FACTS_LABELS(X, Name, pattern) X(TLabel, lbl##Name) X(TLabel, lbl##Name##B)
#define PELMORA_FACTS_CONTROLS(X) PELMORA_FACTS_ROWS(PELMORA_FACTS_LABELS, X)

// The thirteen facts of one state, yellow captions beside white values, on a
// black-to-magenta gradient (plain silver on a screen of 256 colours or fewer).
class TfStateFacts : public TForm
{
    PELMORA_PUBLISHED

public:
    explicit TfStateFacts(QWidget *owner = nullptr);

    PELMORA_FACTS_CONTROLS(PELMORA_CONTROL_MEMBER)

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
