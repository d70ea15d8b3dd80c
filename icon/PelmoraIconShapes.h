#pragma once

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

} // namespace PelmoraIconShapes
