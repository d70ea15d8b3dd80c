// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"
#include "EnumNames.h"

#include <QImage>
#include <QPushButton>

#define PELMORA_BITBTN_KINDS(X) \
    X(bkCustom) X(bkOK) X(bkCancel) X(bkHelp) X(bkYes) X(bkNo) X(bkClose) X(bkAbort) X(bkRetry) X(bkIgnore) X(bkAll)
enum TBitBtnKind { PELMORA_BITBTN_KINDS(PELMORA_ENUMERATOR) };
inline constexpr TEnumName<TBitBtnKind> BitBtnKindNames[] = {PELMORA_BITBTN_KINDS(PELMORA_ENUM_NAME)};

// A push button with a caption ("&" marks the Alt key letter) and an optional
// glyph: an image of NumGlyphs frames side by side (normal, then disabled),
// whose lower-left pixel's colour is transparent. The close kind captions
// itself "&Close", shows the standard close picture and closes its window.
// With the focus, it is pressed by Space, Return or the keypad's Enter; it
// is never a window's default button, which Return would press from
// anywhere in the window.
class TBitBtn : public TWidgetControl<QPushButton>
{
    PELMORA_PUBLISHED

public:
    explicit TBitBtn(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    TBitBtnKind Kind() const { return m_kind; }
    void SetKind(TBitBtnKind kind);
    QString Glyph() const { return m_glyph; }
    void SetGlyph(const QString &resource);
    int NumGlyphs() const { return m_numGlyphs; }
    void SetNumGlyphs(int count);

    void Click() override;
    QAccessible::Role AccessibleRole() const override { return QAccessible::PushButton; }
    QString AccessibleName() const override { return WithoutAccelerator(text()); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void UpdateIcon();

    TBitBtnKind m_kind = bkCustom;
    QString m_glyph;
    QImage m_glyphImage; // decoded once, framed again when NumGlyphs changes
    int m_numGlyphs = 1;
};
