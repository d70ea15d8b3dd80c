// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Varnel.h"

#include "HitTable.h"
#include "MapGeometry.h"
#include "MapPainter.h"
#include "ProtectedCall.h"
#include "Published.h"

#include <QScopedValueRollback>

TtarvVarnel::TtarvVarnel(QWidget *owner) : TCustomControl(owner)
{
    SetControlStyle((ControlStyle() | csFramed | csReplicatable | csReflector) & ~csAcceptsControls);
    SetHeight(508);
    SetWidth(796);
    m_showAbbreviations = true;
    Canvas().Pen().SetColor(TMapPainter::LineColor);
    m_version = QStringLiteral("TtarvVarnel 1.6; " PELMORA_MAKER_NAME " 2000");
    m_colors.fill(clSilver);
    setAccessibleName(QStringLiteral("Map of the United States"));
}

void TtarvVarnel::SetShowStateAbbreviations(bool value)
{
    m_showAbbreviations = value;
    Refresh();
}

void TtarvVarnel::CreateWnd()
{
    TCustomControl::CreateWnd();
    SetShowStateAbbreviations(m_showAbbreviations);
    Canvas().Font().SetColor(clWhite);
}

void TtarvVarnel::Paint()
{
    QScopedValueRollback painting(m_painting, true);
    // The colour every state's drawing gives the brush back.
    Canvas().Brush().SetColor(clSilver);
    TMapPainter(Canvas()).DrawLines();
    for (const TStateDrawing &drawing : StatePaintOrder)
        SetStateColor(drawing.state, StateColor(drawing.state));
}

void TtarvVarnel::SetStateColor(TUSState state, TColor value)
{
    const bool changed = value != m_colors[int(state)];
    m_colors[int(state)] = value;
    // Before the window exists there is nothing to show the drawing on, and
    // its first paint draws every state anyway: a layout's fifty writes at
    // start-up cost nothing.
    if (!HandleAllocated())
        return;
    // Outside a paint, the repaint that a new colour asks for draws it
    // before the write returns; the state drawn first would be covered
    // before anyone saw it.
    if (changed && !m_painting) {
        Refresh();
        return;
    }

    TMapPainter(Canvas()).DrawState(state, value, m_showAbbreviations);
    if (!m_painting)
        PresentCanvas();
    if (changed)
        Refresh();
}

void TtarvVarnel::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TCustomControl::MouseDown(button, shift, x, y);
    if (const std::optional<TUSState> state = StateAt(x, y))
        m_events[int(*state)](this);
}

std::optional<TUSState> TtarvVarnel::StateAt(int x, int y) const
{
    return FirstHit(x, y, [this](TUSState state) { return bool(m_events[int(state)]); });
}

// The parts are the states in catalogue order, which is alphabetical.
TAccessibleParts::TPart TtarvVarnel::Part(int index) const
{
    const TUSState state = TUSState(index);
    QRect rect;
    for (const THitRect &r : HitEntry(state).rects)
        rect |= QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
    return {StateDisplayName(state), StateAbbreviation(state).toString(), rect};
}

int TtarvVarnel::PartAt(QPoint point) const
{
    const std::optional<TUSState> state = StateAt(point.x(), point.y());
    return state ? int(*state) : -1;
}

void TtarvVarnel::PressPart(int index)
{
    const TMapPoint p = ClickPoint(TUSState(index));
    ProtectedCall([&] { MouseDown(mbLeft, ssLeft, p.x, p.y); });
}

const TClassInfo &TtarvVarnel::StaticClassInfo()
{
    static const TClassInfo info = [] {
        using namespace Published;
        TClassInfo c{QStringLiteral("TtarvVarnel"), &TCustomControl::StaticClassInfo(), {}};
        c.create = [](QWidget *parent) -> TControl * { return new TtarvVarnel(parent); };
        c.properties.push_back(Boolean<TtarvVarnel>(QStringLiteral("ShowStateAbbreviations"),
                                                    &TtarvVarnel::ShowStateAbbreviations,
                                                    &TtarvVarnel::SetShowStateAbbreviations, true));
        for (const TUSState state : PublishedColorOrder) {
            c.properties.push_back(Published::Color<TtarvVarnel>(
                StateColorPropertyName(state), [state](const TtarvVarnel &m) { return m.StateColor(state); },
                [state](TtarvVarnel &m, TColor value) { m.SetStateColor(state, value); }, std::nullopt));
        }
        c.properties.push_back(ControlProperty::ShowHint());
        c.properties.push_back(ControlProperty::ParentShowHint());
        c.properties.push_back(ControlProperty::PopupMenu());
        c.properties.push_back(ControlProperty::Visible());
        c.properties.push_back(String<TtarvVarnel>(QStringLiteral("Version"), &TtarvVarnel::Version,
                                                   &TtarvVarnel::SetVersion, AlwaysStored{}));
        c.properties.push_back(ControlProperty::OnClick());
        c.properties.push_back(ControlProperty::OnDblClick());
        c.properties.push_back(ControlProperty::OnEnter());
        c.properties.push_back(ControlProperty::OnExit());
        for (const TUSState state : PublishedEventOrder) {
            c.properties.push_back(Event<TtarvVarnel>(
                StateClickEventName(state), [state](const TtarvVarnel &m) { return m.StateClick(state); },
                [state](TtarvVarnel &m, const TNotifyEvent &handler) { m.SetStateClick(state, handler); }));
        }
        return c;
    }();
    return info;
}
