// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"
#include "EnumNames.h"
#include "Persistent.h"

#include <QFont>
#include <QString>

#include <functional>

#define PELMORA_FONT_STYLES(X) X(fsBold, 1) X(fsItalic, 2) X(fsUnderline, 4) X(fsStrikeOut, 8)
enum TFontStyle { PELMORA_FONT_STYLES(PELMORA_ENUMERATOR_VALUE) };
using TFontStyles = int; // a set of TFontStyle bits
inline constexpr TEnumName<TFontStyle> FontStyleNames[] = {PELMORA_FONT_STYLES(PELMORA_ENUM_NAME_VALUE)};

// Only the two character sets the layouts name.
#define PELMORA_FONT_CHARSETS(X) X(ANSI_CHARSET, 0) X(DEFAULT_CHARSET, 1)
enum TFontCharset { PELMORA_FONT_CHARSETS(PELMORA_ENUMERATOR_VALUE) };
inline constexpr TEnumName<TFontCharset> FontCharsetNames[] = {PELMORA_FONT_CHARSETS(PELMORA_ENUM_NAME_VALUE)};

// A font as the layouts describe it. Height < 0 is the character height in
// pixels (what the layouts use); Height > 0 is the cell height.
class TFont : public TPersistent
{
    PELMORA_PUBLISHED

public:
    TFont();
    TFont(const TFont &) = delete;
    TFont &operator=(const TFont &) = delete;

    QString Name() const { return m_name; }
    void SetName(const QString &name);
    int Height() const { return m_height; }
    void SetHeight(int height);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles style);
    int Charset() const { return m_charset; }
    void SetCharset(int charset);

    void Assign(const TFont &other);
    // The same face, size, colour, style and character set.
    bool operator==(const TFont &other) const;

    // The installed font that stands in for Name, at Height's size: any int
    // height gives a pixel size from 1 to MaxPixelSize.
    QFont ToQFont() const;

    // Every installed face measures soundly up to this size; from about
    // 18,000 pixels some wrap round (Qt reports negative heights), and past
    // 65,535 Qt drops the face.
    static constexpr int MaxPixelSize = 16384;

    // Called after every change, so a control can follow its font.
    std::function<void()> OnChange;

private:
    void Changed();

    QString m_name = QStringLiteral("MS Sans Serif");
    int m_height = -11;
    TColor m_color = clWindowText;
    TFontStyles m_style = 0;
    int m_charset = DEFAULT_CHARSET;
};
