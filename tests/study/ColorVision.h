// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// How colours look to people: the contrast between two (relative luminance
// and contrast ratio as WCAG 2 defines them), what a person with
// protanopia or deuteranopia sees of one (Machado, Oliveira and Fernandes
// 2009, severity 1, on linear sRGB), and how far apart two look (CIELAB
// under D65, and the CIEDE2000 difference).
namespace ColorVision {

using Rgb = std::array<double, 3>; // linear sRGB, 0 to 1
using Lab = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

inline double Linear(int byte)
{
    const double c = byte / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline Rgb LinearOf(TColor color)
{
    return {Linear(color & 0xFF), Linear((color >> 8) & 0xFF), Linear((color >> 16) & 0xFF)};
}

inline double Luminance(const Rgb &rgb)
{
    return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

inline double Contrast(TColor a, TColor b)
{
    const double la = Luminance(LinearOf(a));
    const double lb = Luminance(LinearOf(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline const Matrix Normal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
inline const Matrix Protanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
inline const Matrix Deuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
inline const Matrix Tritanopia{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

inline Rgb Seen(const Matrix &vision, TColor color)
{
    const Rgb rgb = LinearOf(color);
    Rgb seen;
    for (int i = 0; i < 3; ++i)
        seen[i] = std::clamp(vision[i][0] * rgb[0] + vision[i][1] * rgb[1] + vision[i][2] * rgb[2], 0.0, 1.0);
    return seen;
}

inline Lab LabOf(const Rgb &rgb)
{
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Sharma, Wu and Dalal's formulation (2005), with kL = kC = kH = 1.
inline double DeltaE2000(const Lab &one, const Lab &two)
{
    constexpr double Pi = std::numbers::pi;
    const auto radians = [](double degrees) { return degrees * Pi / 180; };
    const auto degrees = [](double radians) { return radians * 180 / Pi; };
    const auto pow7 = [](double v) { return std::pow(v, 7); };
    const auto [l1, a1, b1] = one;
    const auto [l2, a2, b2] = two;
    const double cBar = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
    const double g = 0.5 * (1 - std::sqrt(pow7(cBar) / (pow7(cBar) + pow7(25))));
    const double a1p = (1 + g) * a1, a2p = (1 + g) * a2;
    const double c1p = std::hypot(a1p, b1), c2p = std::hypot(a2p, b2);
    const auto hue = [&](double b, double ap) {
        return b == 0 && ap == 0 ? 0.0 : std::fmod(degrees(std::atan2(b, ap)) + 360, 360);
    };
    const double h1p = hue(b1, a1p), h2p = hue(b2, a2p);
    const bool grey = c1p * c2p == 0;
    double dh = grey ? 0 : h2p - h1p;
    if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const double dL = l2 - l1;
    const double dC = c2p - c1p;
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));
    const double lBar = (l1 + l2) / 2;
    const double cBarP = (c1p + c2p) / 2;
    double hBar = h1p + h2p;
    if (!grey)
        hBar = std::abs(h1p - h2p) <= 180 ? hBar / 2 : hBar < 360 ? (hBar + 360) / 2 : (hBar - 360) / 2;
    const double t = 1 - 0.17 * std::cos(radians(hBar - 30)) + 0.24 * std::cos(radians(2 * hBar))
                     + 0.32 * std::cos(radians(3 * hBar + 6)) - 0.20 * std::cos(radians(4 * hBar - 63));
    const double dTheta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rC = 2 * std::sqrt(pow7(cBarP) / (pow7(cBarP) + pow7(25)));
    const double sL = 1 + 0.015 * std::pow(lBar - 50, 2) / std::sqrt(20 + std::pow(lBar - 50, 2));
    const double sC = 1 + 0.045 * cBarP;
    const double sH = 1 + 0.015 * cBarP * t;
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
}

} // namespace ColorVision
