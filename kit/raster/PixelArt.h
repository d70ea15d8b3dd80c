// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// Pictures drawn pixel by pixel (the programs' XPM art), made for screens of
// twice the density without blurring or blocking them.
namespace PixelArt {

// Each pixel P becomes four, from its neighbours A above, B right, C left
// and D below (a neighbour beyond the edge counts as P):
//
//        A           E0 E1      E0 = A if C == A, C != D and A != B, else P
//      C P B   ->    E2 E3      E1 = B if A == B, A != C and B != D, else P
//        D                      E2 = C if D == C, D != B and C != A, else P
//                               E3 = D if B == D, B != A and D != C, else P
//
// A corner takes its two neighbours' colour only where they agree and the
// other two do not: straight edges stay hard, staircases become diagonals,
// and no colour appears that the picture did not have (so a colour keyed as
// transparent stays exactly so). The result has twice the size and twice
// the device pixel ratio, so it is drawn at the same logical size; it is in
// ARGB32, or RGB32 when the picture has no alpha.
QImage Doubled(const QImage &picture);

} // namespace PixelArt
