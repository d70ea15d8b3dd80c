// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TabSheet.h"

#include "Published.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTabWidget>

TTabSheet::TTabSheet(QWidget *parent) : TWidgetControl<QWidget>(parent) {}

void TTabSheet::SetCaption(const QString &caption)
{
    m_caption = caption;
    if (QTabWidget *tabs = Tabs())
        tabs->setTabText(tabs->indexOf(this), caption);
}

// A page control is the tab widget that holds its pages.
QTabWidget *TTabSheet::Tabs() const
{
    const TControl *parent = Parent();
    return parent ? qobject_cast<QTabWidget *>(parent->Widget()) : nullptr;
}

int TTabSheet::PageIndex() const
{
    const QTabWidget *tabs = Tabs();
    return tabs ? tabs->indexOf(const_cast<TTabSheet *>(this)) : -1;
}

void TTabSheet::SetBounds(int, int, int, int) {}

void TTabSheet::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), ColorToQColor(Color()));
}

const TClassInfo &TTabSheet::StaticClassInfo()
{
    using namespace Published;
    static const TClassInfo info{
        QStringLiteral("TTabSheet"),
        &TControl::StaticClassInfo(),
        {
            String<TTabSheet>(QStringLiteral("Caption"), &TTabSheet::Caption, &TTabSheet::SetCaption),
            ControlProperty::Color(),
            ControlProperty::Font(),
            ControlProperty::ParentColor(),
            ControlProperty::ParentFont(),
        },
        [](QWidget *parent) -> TControl * { return new TTabSheet(parent); },
    };
    return info;
}
