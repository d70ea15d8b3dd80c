// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The program's icon in every form it is needed in, all drawn from the one
// set of shapes in PelmoraIconShapes.h: the window icon, the icon theme's
// PNGs and its scalable SVG. Drawing needs no display.
namespace PelmoraIcon {

// The sizes the icon theme gets a PNG of.
inline constexpr int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon drawn at size x size pixels, transparent outside the field.
QImage Image(int size);

// The icon at the small sizes a window shows, for QApplication::setWindowIcon.
QIcon Icon();

// The same shapes as an SVG document.
QString Svg();

} // namespace PelmoraIcon
