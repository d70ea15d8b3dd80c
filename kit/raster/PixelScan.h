// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// AVX2 is not in the x86-64 baseline: its lanes are compiled for it alone
// and used only where the processor reports it (Raster's fills check).
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KIT_HAVE_AVX2_LANES 1
#endif

// Finding where a run of pixels on one row starts or ends, several pixels
// at a time. A scan looks at Lanes::Count pixels in one step and never reads
// outside the row it is given.
namespace PixelScan {

// The pixels a fill may spread over: those whose bits under `mask` equal
// `match`, except the one value `closed`.
struct Open
{
    QRgb mask;
    QRgb match;
    QRgb closed;

    bool operator()(QRgb pixel) const { return (pixel & mask) == match && pixel != closed; }
};

// One pixel a step: every processor.
struct OneLane
{
    static constexpr int Count = 1;
    static unsigned OpenBits(const QRgb *pixels, const Open &open) { return open(*pixels) ? 1u : 0u; }
    static void Store(QRgb *pixels, QRgb value) { *pixels = value; }
};

#if defined(__SSE2__)
// Four pixels a step: every x86-64 processor has SSE2. Bit i of OpenBits is
// set when pixels[i] is open.
struct Sse2Lanes
{
    static constexpr int Count = 4;
    static unsigned OpenBits(const QRgb *pixels, const Open &open)
    {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels));
        const __m128i matching = _mm_cmpeq_epi32(_mm_and_si128(p, _mm_set1_epi32(int(open.mask))),
                                                 _mm_set1_epi32(int(open.match)));
        const __m128i closed = _mm_cmpeq_epi32(p, _mm_set1_epi32(int(open.closed)));
        return unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_andnot_si128(closed, matching))));
    }
    static void Store(QRgb *pixels, QRgb value)
    {
        _mm_storeu_si128(reinterpret_cast<__m128i *>(pixels), _mm_set1_epi32(int(value)));
    }
};
#endif

#if defined(KIT_HAVE_AVX2_LANES)
// Eight pixels a step, on processors with AVX2 only.
struct Avx2Lanes
{
    static constexpr int Count = 8;
    [[gnu::target("avx2")]] static unsigned OpenBits(const QRgb *pixels, const Open &open)
    {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(pixels));
        const __m256i matching = _mm256_cmpeq_epi32(_mm256_and_si256(p, _mm256_set1_epi32(int(open.mask))),
                                                    _mm256_set1_epi32(int(open.match)));
        const __m256i closed = _mm256_cmpeq_epi32(p, _mm256_set1_epi32(int(open.closed)));
        return unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_andnot_si256(closed, matching))));
    }
    [[gnu::target("avx2")]] static void Store(QRgb *pixels, QRgb value)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(pixels), _mm256_set1_epi32(int(value)));
    }
};
#endif

// Writes `value` to pixels[0] to pixels[count - 1]: whole steps, then one
// more that ends at the last pixel and overlaps the step before it. A run is
// some fifty pixels, too short for a loop that first aligns and then
// finishes pixel by pixel to pay back its branches.
template<typename Lanes>
void FillRun(QRgb *pixels, int count, QRgb value)
{
    constexpr int n = Lanes::Count;
    if (count < n) {
        std::fill_n(pixels, count, value);
        return;
    }
    for (int i = 0; i < count - n; i += n)
        Lanes::Store(pixels + i, value);
    Lanes::Store(pixels + count - n, value);
}

// The widest lanes every processor of this architecture has.
#if defined(__SSE2__)
using BaselineLanes = Sse2Lanes;
#else
using BaselineLanes = OneLane;
#endif

// Bit i set for each of Lanes::Count pixels from `at` that is open (or,
// with Open false, closed).
template<typename Lanes, bool IsOpen>
unsigned Hits(const QRgb *line, int at, const Open &open)
{
    constexpr unsigned all = (1u << Lanes::Count) - 1;
    const unsigned bits = Lanes::OpenBits(line + at, open);
    return IsOpen ? bits : ~bits & all;
}

// The first pixel in [x, end) that is open (or closed), or end if none is.
// line[0] to line[end - 1] must be readable.
template<typename Lanes, bool IsOpen>
int FindForward(const QRgb *line, int x, int end, const Open &open)
{
    constexpr int n = Lanes::Count;
    for (; x + n <= end; x += n) {
        if (const unsigned found = Hits<Lanes, IsOpen>(line, x, open))
            return x + std::countr_zero(found);
    }
    if (x >= end)
        return end;
    // Fewer than n pixels left: look at the row's last n before end once
    // more, from x on, where the row is as long as that.
    if (end >= n) {
        const int at = end - n;
        const unsigned found = Hits<Lanes, IsOpen>(line, at, open) >> (x - at);
        return found ? x + std::countr_zero(found) : end;
    }
    for (; x < end; ++x) {
        if (open(line[x]) == IsOpen)
            return x;
    }
    return end;
}

// The last pixel in [0, x) that is open (or closed), or -1 if none is.
// line[0] to line[width - 1] must be readable, and x <= width.
template<typename Lanes, bool IsOpen>
int FindBackward(const QRgb *line, int x, int width, const Open &open)
{
    constexpr int n = Lanes::Count;
    for (; x >= n; x -= n) {
        if (const unsigned found = Hits<Lanes, IsOpen>(line, x - n, open))
            return x - n + std::bit_width(found) - 1;
    }
    if (x <= 0)
        return -1;
    // Fewer than n pixels left: the row's first n, below x.
    if (width >= n) {
        const unsigned found = Hits<Lanes, IsOpen>(line, 0, open) & ((1u << x) - 1);
        return found ? std::bit_width(found) - 1 : -1;
    }
    while (--x >= 0) {
        if (open(line[x]) == IsOpen)
            return x;
    }
    return -1;
}

} // namespace PixelScan
