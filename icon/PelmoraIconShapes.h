// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRectF>
#include <QRgb>

// The shapes of the program's icon, laid out on a Grid x Grid square: a navy
// field with rounded corners, three stripes across its foot and a white
// five-pointed star above them.
namespace PelmoraIconShapes {

inline constexpr double Grid = 256;
inline constexpr QRectF Field(8, 8, 240, 240);
inline constexpr double Corner = 36;

inline constexpr QRgb Navy = 0x1d3f7a;
inline constexpr QRgb Red = 0xc62b36;
inline constexpr QRgb White = 0xffffff;

struct Stripe
{
    double top;
    QRgb colour;
};
inline constexpr double StripeHeight = 28;
inline constexpr Stripe Stripes[] = {{164, Red}, {192, White}, {220, Red}};

inline constexpr double StarX = 128;
inline constexpr double StarY = 92;
inline constexpr double StarOuter = 62;
inline constexpr double StarInner = 24;
// The star's ten corners about (StarX, StarY), first point up, every 36
// degrees, alternately StarOuter and StarInner from the middle, rounded to
// the hundredth the SVG writes. Written out rather than worked out: the
// window icon is drawn at start-up, and the sines would bring the maths
// library's tables into the program's memory for these ten points.
inline constexpr QPointF StarCorners[] = {
    {128, 30},  {142.11, 72.58}, {186.97, 72.84}, {150.83, 99.42}, {164.44, 142.16},
    {128, 116}, {91.56, 142.16}, {105.17, 99.42}, {69.03, 72.84},  {113.89, 72.58},
};

} // namespace PelmoraIconShapes
