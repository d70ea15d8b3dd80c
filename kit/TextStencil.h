#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRgb>
#include <QString>

#include <vector>

// The pixels a piece of text covers, drawn once without anti-aliasing in a
// font and kept as runs on rows, relative to the top-left corner of its cell
// box. Stamping it writes exactly the pixels that drawing the text there
// again would, in one colour, without asking the font engine again.
class TTextStencil
{
public:
    TTextStencil(const QString &text, const QFont &font, const QFontMetrics &metrics);

    // Writes `color` on the text's pixels with the box's top-left corner at
    // (x, y), clipped to the image (QImage::Format_RGB32).
    void Stamp(QImage &image, int x, int y, QRgb color) const;

private:
    struct Run
    {
        int y;
        int left;
        int right; // one past the last pixel
    };
    std::vector<Run> m_runs;
};
