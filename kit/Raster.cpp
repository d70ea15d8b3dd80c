#include "Raster.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

bool drawable(const QImage &image)
{
    return image.format() == QImage::Format_RGB32;
}

QRgb opaque(QRgb color)
{
    return color | 0xFF000000u;
}

bool sameRgb(QRgb a, QRgb b)
{
    return ((a ^ b) & 0x00FFFFFFu) == 0;
}

QRgb *row(QImage &image, int y)
{
    return reinterpret_cast<QRgb *>(image.scanLine(y));
}

// Wide enough that coordinates anywhere in int, and a pen around them, can
// be clipped without overflow.
void fillClipped(QImage &image, qint64 left, qint64 top, qint64 right, qint64 bottom, QRgb pixel)
{
    left = std::max<qint64>(left, 0);
    top = std::max<qint64>(top, 0);
    right = std::min<qint64>(right, image.width());
    bottom = std::min<qint64>(bottom, image.height());
    for (qint64 y = top; y < bottom; ++y) {
        QRgb *line = row(image, int(y));
        std::fill(line + left, line + std::max(left, right), pixel);
    }
}

// floor(n / d) for d > 0.
qint64 floorDiv(qint64 n, qint64 d)
{
    const qint64 q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// A span fill: each popped seed grows into the widest run of open pixels on
// its row, and the runs of open pixels directly above and below that run are
// pushed as new seeds. The visited map keeps it finite whatever the colours,
// including when the fill colour is one the area already shows.
template <typename Open>
int spanFill(QImage &image, QPoint seed, QRgb fill, Open open)
{
    const int width = image.width();
    const int height = image.height();
    if (!drawable(image) || !image.rect().contains(seed))
        return 0;

    std::vector<bool> visited(std::size_t(width) * std::size_t(height));
    auto canPaint = [&](int x, int y) {
        return !visited[std::size_t(y) * width + x] && open(row(image, y)[x]);
    };
    const QRgb pixel = opaque(fill);
    int painted = 0;

    std::vector<QPoint> seeds{seed};
    while (!seeds.empty()) {
        const QPoint at = seeds.back();
        seeds.pop_back();
        const int y = at.y();
        if (!canPaint(at.x(), y))
            continue;

        int left = at.x();
        while (left > 0 && canPaint(left - 1, y))
            --left;
        int right = at.x();
        while (right < width - 1 && canPaint(right + 1, y))
            ++right;

        QRgb *line = row(image, y);
        for (int x = left; x <= right; ++x) {
            line[x] = pixel;
            visited[std::size_t(y) * width + x] = true;
        }
        painted += right - left + 1;

        for (const int next : {y - 1, y + 1}) {
            if (next < 0 || next >= height)
                continue;
            for (int x = left; x <= right; ++x) {
                if (canPaint(x, next) && (x == left || !canPaint(x - 1, next)))
                    seeds.emplace_back(x, next);
            }
        }
    }
    return painted;
}

} // namespace

namespace Raster {

void DrawLine(QImage &image, QPoint from, QPoint to, QRgb color, int width)
{
    if (!drawable(image))
        return;
    width = std::max(width, 1);
    const int before = (width - 1) / 2;
    const int after = width - 1 - before;
    const QRgb pixel = opaque(color);
    auto stamp = [&](qint64 x, qint64 y) {
        fillClipped(image, x - before, y - before, x + after + 1, y + after + 1, pixel);
    };

    // Walk the major axis (the longer extent) and round the other coordinate
    // of the ideal line; ties round up, whichever end the walk starts from.
    const bool xMajor = std::abs(qint64(to.x()) - from.x()) >= std::abs(qint64(to.y()) - from.y());
    qint64 a0 = xMajor ? from.x() : from.y();
    qint64 b0 = xMajor ? from.y() : from.x();
    qint64 a1 = xMajor ? to.x() : to.y();
    qint64 b1 = xMajor ? to.y() : to.x();
    if (a1 < a0) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    const qint64 da = a1 - a0;
    const qint64 db = b1 - b0;

    // Only the stretch whose stamps can reach the image.
    const qint64 extent = xMajor ? image.width() : image.height();
    const qint64 first = std::max(a0, qint64(-after));
    const qint64 last = std::min(a1, extent - 1 + before);
    for (qint64 a = first; a <= last; ++a) {
        const qint64 b = da == 0 ? b0 : b0 + floorDiv(2 * (a - a0) * db + da, 2 * da);
        if (xMajor)
            stamp(a, b);
        else
            stamp(b, a);
    }
}

void FillRect(QImage &image, int left, int top, int right, int bottom, QRgb color)
{
    if (drawable(image))
        fillClipped(image, left, top, right, bottom, opaque(color));
}

int FloodFillToBorder(QImage &image, QPoint seed, QRgb border, QRgb fill)
{
    return spanFill(image, seed, fill, [border](QRgb pixel) { return !sameRgb(pixel, border); });
}

int FloodFillSurface(QImage &image, QPoint seed, QRgb surface, QRgb fill)
{
    return spanFill(image, seed, fill, [surface](QRgb pixel) { return sameRgb(pixel, surface); });
}

} // namespace Raster
