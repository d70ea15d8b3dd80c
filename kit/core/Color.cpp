// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Color.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <utility>

namespace {

struct NamedColor
{
    TColor color;
    const char *name;
};

constexpr std::array kNamedColors{
    NamedColor{clBlack, "clBlack"},
    NamedColor{clMaroon, "clMaroon"},
    NamedColor{clGreen, "clGreen"},
    NamedColor{clOlive, "clOlive"},
    NamedColor{clNavy, "clNavy"},
    NamedColor{clPurple, "clPurple"},
    NamedColor{clTeal, "clTeal"},
    NamedColor{clGray, "clGray"},
    NamedColor{clSilver, "clSilver"},
    NamedColor{clRed, "clRed"},
    NamedColor{clLime, "clLime"},
    NamedColor{clYellow, "clYellow"},
    NamedColor{clBlue, "clBlue"},
    NamedColor{clFuchsia, "clFuchsia"},
    NamedColor{clAqua, "clAqua"},
    NamedColor{clWhite, "clWhite"},
    NamedColor{clWindow, "clWindow"},
    NamedColor{clWindowText, "clWindowText"},
    NamedColor{clBtnFace, "clBtnFace"},
    NamedColor{clBtnShadow, "clBtnShadow"},
    NamedColor{clBtnHighlight, "clBtnHighlight"},
};

QPalette::ColorRole systemRole(TColor color)
{
    switch (color) {
    case clWindow:
        return QPalette::Base;
    case clWindowText:
        return QPalette::WindowText;
    case clBtnShadow:
        return QPalette::Dark;
    case clBtnHighlight:
        return QPalette::Light;
    case clBtnFace:
    default:
        return QPalette::Button;
    }
}

} // namespace

TColor ColorToRGB(TColor color)
{
    if ((color & clSystemColor) != clSystemColor)
        return color & 0xFFFFFF;
    const QPalette palette = QGuiApplication::palette();
    return QRgbToColor(palette.color(QPalette::Active, systemRole(color)).rgb());
}

QRgb ColorToQRgb(TColor color)
{
    const TColor plain = ColorToRGB(color);
    return qRgb(plain & 0xFF, (plain >> 8) & 0xFF, (plain >> 16) & 0xFF);
}

QColor ColorToQColor(TColor color)
{
    return QColor(ColorToQRgb(color));
}

TColor QRgbToColor(QRgb rgb)
{
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

std::optional<QString> ColorToIdent(TColor color)
{
    for (const NamedColor &named : kNamedColors) {
        if (named.color == color)
            return QString::fromLatin1(named.name);
    }
    return std::nullopt;
}

std::optional<TColor> IdentToColor(const QString &ident)
{
    for (const NamedColor &named : kNamedColors) {
        if (ident.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.color;
    }
    return std::nullopt;
}
