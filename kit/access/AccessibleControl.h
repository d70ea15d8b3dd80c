// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

#include <vector>

class TControl;

// What assistive technology sees of a kit control: the role and name the
// control gives (TControl::AccessibleRole, AccessibleName), and the kit's
// own tree rather than Qt's widgets. A control's children are the controls
// it holds, however deep the Qt widget they live in (a form's scroll area),
// in reading order: creation order, except that a control a label names
// (TLabel::FocusControl) comes right after that label and is labelled by
// it. Decorative controls are left out. Links and buttons have a "Press"
// action, radio buttons a "Toggle" (and say whether they are checked), that
// clicks them as the mouse does, once the caller has had its answer (the
// click may open a modal window); a control with parts (TAccessibleParts)
// has those parts as its first children. A control whose parts are a
// table's cells (TAccessibleTable) is read as that table
// (TAccessibleTableControl).
//
// A control that keeps Qt's own description (TControl::UsesQtAccessible: a
// line edit, a spin box, a table) is left to Qt, with the widgets inside it.
// It sits among its parent's children all the same, but names Qt's parent
// widget as its parent (on a form, the pane that scrolls), and the rules
// below do not reach it.
//
// While a modal window blocks the window a control is in, the window takes
// no input, and neither does the control from assistive technology: it
// offers no action, refuses one asked of it, and says it is not enabled;
// so do its parts and the Qt widgets it is built from (AccessibleInternal.h).
class TAccessibleControl : public QAccessibleWidget
{
public:
    explicit TAccessibleControl(TControl *control);
    ~TAccessibleControl() override;

    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

protected:
    TControl *Control() const;
    // The interfaces of the control's parts (TAccessibleParts), by index.
    const std::vector<QAccessible::Id> &PartIds() const;

private:
    // The action that clicks the control, or none.
    QString ClickAction() const;
    QList<QAccessibleInterface *> Children() const;

    mutable std::vector<QAccessible::Id> m_partIds; // registered as parts appear, freed with this
};
