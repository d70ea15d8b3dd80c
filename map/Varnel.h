// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AccessibleParts.h"
#include "CustomControl.h"
#include "StateFacts.h"
#include "USState.h"

#include <array>

// The map of the fifty states: drawn anew on every paint from fixed lines,
// each state flood-filled in its colour and labelled; a press inside a
// state's click rectangle raises that state's click event. It also carries
// the facts of every state, for whoever shows them. Assistive technology
// reads it as the map with the fifty states as its parts, in alphabetical
// order, each pressed as a left press at its click point would.
class TtarvVarnel : public TCustomControl, public TAccessibleParts
{
    PELMORA_PUBLISHED

public:
    explicit TtarvVarnel(QWidget *owner = nullptr);

    bool ShowStateAbbreviations() const { return m_showAbbreviations; }
    // Stores the switch and repaints, whether or not it changed.
    void SetShowStateAbbreviations(bool value);

    QString Version() const { return m_version; }
    // The banner is fixed at construction; a written value is dropped.
    void SetVersion(const QString &) {}

    TColor StateColor(TUSState state) const { return m_colors[int(state)]; }
    // A new value repaints the whole map; the value the state already has
    // fills and labels it again at once, over what the map shows.
    void SetStateColor(TUSState state, TColor value);

    const TNotifyEvent &StateClick(TUSState state) const { return m_events[int(state)]; }
    void SetStateClick(TUSState state, const TNotifyEvent &handler) { m_events[int(state)] = handler; }

    const TStateFacts &StateFacts(TUSState state) const { return StateFactsOf(state); }

    // The state a press at (x, y) raises: the first whose rectangle holds
    // the point among those with a click handler.
    std::optional<TUSState> StateAt(int x, int y) const;

    int PartCount() const override { return StateCount; }
    TPart Part(int index) const override;
    int PartAt(QPoint point) const override;
    void PressPart(int index) override;

protected:
    void CreateWnd() override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    bool m_showAbbreviations = true;
    QString m_version;
    bool m_painting = false;
    std::array<TNotifyEvent, StateCount> m_events;
    std::array<TColor, StateCount> m_colors{};
};
