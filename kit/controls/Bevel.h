// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"
#include "EnumNames.h"

#include <QWidget>

#define PELMORA_BEVEL_SHAPES(X) \
    X(bsBox) X(bsFrame) X(bsTopLine) X(bsBottomLine) X(bsLeftLine) X(bsRightLine) X(bsSpacer)
enum TBevelShape { PELMORA_BEVEL_SHAPES(PELMORA_ENUMERATOR) };
inline constexpr TEnumName<TBevelShape> BevelShapeNames[] = {PELMORA_BEVEL_SHAPES(PELMORA_ENUM_NAME)};

#define PELMORA_BEVEL_STYLES(X) X(bsLowered) X(bsRaised)
enum TBevelStyle { PELMORA_BEVEL_STYLES(PELMORA_ENUMERATOR) };
inline constexpr TEnumName<TBevelStyle> BevelStyleNames[] = {PELMORA_BEVEL_STYLES(PELMORA_ENUM_NAME)};

// Lines in the button shadow and highlight colours that make a box or a rule
// look sunk into its parent (or raised from it). A lowered box has its
// shadow along the top and left edges and its highlight along the bottom and
// right; a frame is an etched groove; the line shapes are two-pixel rules
// along one side. It draws nothing else, lets the mouse through and is left
// out of what assistive technology reads.
class TBevel : public TWidgetControl<QWidget>
{
    PELMORA_PUBLISHED

public:
    explicit TBevel(QWidget *parent = nullptr);

    TBevelShape Shape() const { return m_shape; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const { return m_style; }
    void SetStyle(TBevelStyle style);

    bool Decorative() const override { return true; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TBevelShape m_shape = bsBox;
    TBevelStyle m_style = bsLowered;
};
