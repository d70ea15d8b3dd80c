/*
 * Implements one page of a page control, which holds the tab's visible text and the page order.
 * The sheet finds that control through its parent on each use, so it follows a change of parent
 * and also works without a page control.
 */
#include "TabSheet.h"

#include "PageControl.h"
#include "Published.h"

#include <QPaintEvent>
#include <QPainter>

TTabSheet::TTabSheet(QWidget *parent) : TWidgetControl<QWidget>(parent) {}

void TTabSheet::SetCaption(const QString &caption)
{
    m_caption = caption;
    // The caption is stored first, so it is kept even when there is no tab to show it.
    if (TPageControl *pages = PageControl())
        pages->setTabText(pages->indexOf(this), caption);
}

TPageControl *TTabSheet::PageControl() const
{
    return dynamic_cast<TPageControl *>(Parent());
}

int TTabSheet::PageIndex() const
{
    const TPageControl *pages = PageControl();
    // The cast is there because indexOf takes a non-const pointer. Outside a page control the
    // index is -1.
    return pages ? pages->indexOf(const_cast<TTabSheet *>(this)) : -1;
}

// Ignores the numbers, so a call to SetBounds cannot move or resize the page.
void TTabSheet::SetBounds(int, int, int, int) {}

void TTabSheet::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), ColorToQColor(Color()));
}

const TClassInfo &TTabSheet::StaticClassInfo()
{
    using namespace Published;
    // Caption is published through SetCaption, so setting the property also updates the tab's
    // text.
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
