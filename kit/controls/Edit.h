// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FieldControl.h"

#include <QLineEdit>
#include <QStringList>

// One line of text the user types. OnChange follows every change but those
// SetText makes (typing, pasting, a completion picked, assistive technology
// writing it); OnReturn is Return or the keypad's Enter, taken here so that
// it presses no button of the window as well, and once however long it is
// held. MaxLength 0 is no limit. SetCompletions offers, below the line, the
// words that begin with what is typed, in any case.
class TEdit : public TFieldControl<QLineEdit>
{
    PELMORA_PUBLISHED

public:
    explicit TEdit(QWidget *parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString &text);
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length);
    void SetCompletions(const QStringList &words);

    TNotifyEvent OnChange, OnReturn;

    bool UsesQtAccessible() const override { return true; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_maxLength = 0;
    bool m_settingText = false;
};
