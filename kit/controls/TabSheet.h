// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"

#include <QWidget>

class QTabWidget;

// One page of a page control: its Caption is the page's tab ("&" marks the
// Alt key letter). The page fills itself with its colour, which follows the
// page control's, and so the form's, unless set. The page control decides
// where the page sits, so bounds given to a page are ignored.
class TTabSheet : public TWidgetControl<QWidget>
{
    PELMORA_PUBLISHED

public:
    explicit TTabSheet(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);

    // The page's place among its page control's tabs (its Parent); -1 when it has none.
    int PageIndex() const;

    void SetBounds(int left, int top, int width, int height) override;
    QAccessible::Role AccessibleRole() const override { return QAccessible::Pane; }
    QString AccessibleName() const override { return WithoutAccelerator(m_caption); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The tabs of the page control the page is on, if it is on one.
    QTabWidget *Tabs() const;

    QString m_caption;
};
