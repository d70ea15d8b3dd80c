// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class TCanvas;

// One bar of a chart: a value for each series, stacked from the baseline in
// series order.
struct TBarChartBar
{
    QString label;     // under the bar; empty for none
    QString name;      // the bar said in full (a tooltip, a reader)
    QList<int> values; // none below 0
};

struct TBarChartSeries
{
    QString name;
    TColor color;
};

// Where a bar chart's parts go in a control of a given size, and drawing
// them on a canvas. From the top: the title on the left and the series'
// key on the right, in one line of text; the plot, with the scale's top
// value left of it; the bars' labels, each centred under its bar. The
// bars share the plot's width in equal slots, each bar a slot less its
// margins; the scale runs from 0 to the least "nice" number (1, 2 or 5
// times a power of ten) that no bar's total exceeds.
class TBarChartPainter
{
public:
    // Text is measured in the canvas's font.
    TBarChartPainter(const TCanvas &canvas, const QString &title, const QList<TBarChartSeries> &series,
                     const QList<TBarChartBar> &bars, QSize size);

    int Scale() const { return m_scale; }
    QRect Plot() const { return m_plot; }
    // The whole height of the plot over a bar: where a press picks it.
    QRect Slot(int bar) const;
    // The bar's part of one series; empty where its value is 0.
    QRect Segment(int bar, int series) const;
    // The bar a point lies over, or -1.
    int BarAt(QPoint point) const;

    // Draws the chart in the canvas's font, with a frame in the text's
    // colour around the slot of `current` if it is a bar.
    void Paint(TCanvas &canvas, int current) const;

private:
    int Top(int bar, int series) const; // the top edge of a series' segment

    QString m_title;
    QList<TBarChartSeries> m_series;
    QList<TBarChartBar> m_bars;
    QSize m_size;
    int m_textHeight;
    int m_scale = 1;
    QRect m_plot;
};

// The least of 1, 2 and 5 times a power of ten that is at least `total`
// (1 for none).
int NiceScale(int total);
