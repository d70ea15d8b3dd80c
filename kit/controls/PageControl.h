// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AccessibleParts.h"
#include "Control.h"

#include <QTabWidget>

class TTabSheet;

// A stack of pages (TTabSheet) under a row of tabs; a click on a tab, or
// Alt with the letter its caption marks with "&", shows that page. Pages are
// added in the order they are inserted. ActivePage names the page shown.
// Assistive technology reads the tabs as its parts, the shown one selected.
class TPageControl : public TWidgetControl<QTabWidget>, public TAccessibleParts
{
    PELMORA_PUBLISHED

public:
    explicit TPageControl(QWidget *parent = nullptr);

    int PageCount() const { return count(); }
    TTabSheet *Pages(int index) const;

    TTabSheet *ActivePage() const;
    void SetActivePage(TTabSheet *page);
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int index) { setCurrentIndex(index); }

    // Pages live in the tab widget's stack, so that is where children go.
    QWidget *ClientWidget() const override { return m_stack; }
    // Takes a page as the next tab; anything else is refused.
    void InsertControl(TControl *child) override;

    int PartCount() const override { return count(); }
    TPart Part(int index) const override;
    int PartAt(QPoint point) const override;
    void PressPart(int index) override { setCurrentIndex(index); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Tells assistive technology of the shown tab: that it has the keys,
    // or that it is now the selected one.
    void AnnounceShownTab(QAccessibleEvent &event);
    void AnnounceShownTabFocus();

private:
    QWidget *m_stack;
};
