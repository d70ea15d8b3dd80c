// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AccessibleParts.h"
#include "AccessibleTable.h"
#include "BarChartPainter.h"
#include "CustomControl.h"

// A chart of bars, each a stack of one value per series, under a title and
// the series' key (TBarChartPainter draws it). It is a tab stop: the arrow
// keys, Home and End move the current bar, which is framed, and a press
// makes the bar under it current; hovering shows a bar's values.
//
// A reader reads it as a table: a row for each bar, its name and then its
// value in each series, under the column titles BarTitle and the series'
// names. The current bar's first cell is the focused one, and describes the
// whole row ("Right: 4, Wrong: 1").
class TBarChart : public TCustomControl, public TAccessibleParts, public TAccessibleTable
{
    PELMORA_PUBLISHED

public:
    explicit TBarChart(QWidget *parent = nullptr);

    QString Title() const { return m_title; }
    void SetTitle(const QString &title);
    // The first column's title, for what the bars stand for ("Day").
    QString BarTitle() const { return m_barTitle; }
    void SetBarTitle(const QString &title);
    const QList<TBarChartSeries> &Series() const { return m_series; }
    void SetSeries(const QList<TBarChartSeries> &series);
    // Each bar has a value for each series, the ones it lacks being 0 and
    // those below 0 taken as 0. The current bar is kept if it still exists,
    // else it becomes the last.
    const QList<TBarChartBar> &Bars() const { return m_bars; }
    void SetBars(const QList<TBarChartBar> &bars);
    int CurrentBar() const { return m_current; }
    void SetCurrentBar(int bar);

    // What a bar's values say: "Right: 4, Wrong: 1".
    QString BarSummary(int bar) const;

    QAccessible::Role AccessibleRole() const override { return QAccessible::Table; }
    // The title.
    QString AccessibleName() const override;

    int PartCount() const override;
    TPart Part(int index) const override;
    int PartAt(QPoint point) const override;
    void PressPart(int index) override;

    int RowCount() const override { return int(m_bars.size()); }
    int ColumnCount() const override { return int(m_series.size()) + 1; }
    QString ColumnTitle(int column) const override;

protected:
    void Paint() override;
    void FontChanged() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The chart's geometry at its size, measured in the canvas's font,
    // which follows the control's.
    TBarChartPainter Painter() const;
    void Changed();
    void AnnounceCurrentBar();

    QString m_title;
    QString m_barTitle;
    QList<TBarChartSeries> m_series;
    QList<TBarChartBar> m_bars;
    int m_current = -1;
};
