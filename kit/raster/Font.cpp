// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Font.h"

#include "Published.h"

#include <QStringList>

#include <algorithm>

namespace {

// Installed look-alikes of the faces the layouts were designed with.
QStringList substitutes(const QString &name)
{
    if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
    if (name.compare(QLatin1String("Bookman Old Style"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("URW Bookman"), QStringLiteral("URW Bookman L"), QStringLiteral("TeX Gyre Bonum"),
                QStringLiteral("DejaVu Serif")};
    return {name};
}

} // namespace

TFont::TFont() = default;

void TFont::SetName(const QString &name)
{
    m_name = name;
    Changed();
}

void TFont::SetHeight(int height)
{
    m_height = height;
    Changed();
}

void TFont::SetColor(TColor color)
{
    m_color = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    m_style = style;
    Changed();
}

void TFont::SetCharset(int charset)
{
    m_charset = charset;
    Changed();
}

void TFont::Assign(const TFont &other)
{
    m_name = other.m_name;
    m_height = other.m_height;
    m_color = other.m_color;
    m_style = other.m_style;
    m_charset = other.m_charset;
    Changed();
}

bool TFont::operator==(const TFont &other) const
{
    return m_name == other.m_name && m_height == other.m_height && m_color == other.m_color && m_style == other.m_style
           && m_charset == other.m_charset;
}

QFont TFont::ToQFont() const
{
    QFont font;
    font.setFamilies(substitutes(m_name));
    // A positive height counts the whole cell; about 80% of it is the character.
    // In 64 bits: negating INT_MIN, or four times a large height, overflows int.
    const qint64 height = m_height;
    const qint64 pixels = height < 0 ? -height : height * 4 / 5;
    font.setPixelSize(int(std::clamp<qint64>(pixels, 1, MaxPixelSize)));
    font.setBold(m_style & fsBold);
    font.setItalic(m_style & fsItalic);
    font.setUnderline(m_style & fsUnderline);
    font.setStrikeOut(m_style & fsStrikeOut);
    return font;
}

void TFont::Changed()
{
    if (OnChange)
        OnChange();
}

const TClassInfo &TFont::StaticClassInfo()
{
    using namespace Published;
    static const TClassInfo info{
        .name = QStringLiteral("TFont"),
        .parent = nullptr,
        .properties{
            Enum<TFont, TFontCharset>(QStringLiteral("Charset"), FontCharsetNames, &TFont::Charset, &TFont::SetCharset,
                                      std::nullopt),
            Published::Color<TFont>(QStringLiteral("Color"), &TFont::Color, &TFont::SetColor, std::nullopt),
            Integer<TFont>(QStringLiteral("Height"), &TFont::Height, &TFont::SetHeight, std::nullopt),
            String<TFont>(QStringLiteral("Name"), &TFont::Name, &TFont::SetName, AlwaysStored{}),
            Set<TFont>(QStringLiteral("Style"), FontStyleNames, &TFont::Style, &TFont::SetStyle, std::nullopt),
        },
    };
    return info;
}
