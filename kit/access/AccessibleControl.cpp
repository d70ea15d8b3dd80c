// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleControl.h"

#include "AccessiblePart.h"
#include "AccessibleParts.h"
#include "Form.h"
#include "Label.h"

#include <QAbstractButton>
#include <QKeySequence>

namespace {

// The label among `siblings` that names `control`, if any.
TLabel *labelOf(const TControl *control, const QList<TControl *> &siblings)
{
    for (TControl *sibling : siblings) {
        auto *label = dynamic_cast<TLabel *>(sibling);
        // If several labels point at the control, the first in the list names it.
        if (label && label->FocusControl() == control)
            return label;
    }
    return nullptr;
}

// Creation order, with each labelled control moved to just after its label.
QList<TControl *> readingOrder(const QList<TControl *> &controls)
{
    QList<TControl *> order;
    for (TControl *control : controls) {
        // A labelled control is passed over here and left to its label's turn: an edit, its label
        // and a button, created in that order, are read as label, edit, button.
        if (control->Decorative() || labelOf(control, controls))
            continue;
        order << control;
        const auto *label = dynamic_cast<TLabel *>(control);
        TControl *named = label ? label->FocusControl() : nullptr;
        // A label may name a control that has another parent; that one is not a child here and
        // must not be listed.
        if (named && controls.contains(named) && !named->Decorative())
            order << named;
    }
    return order;
}

// Qt keeps the interface it creates for a widget and hands out the same one again, so callers must
// not delete it. The result can be null, which Children checks for.
QAccessibleInterface *interfaceOf(const TControl *control)
{
    return QAccessible::queryAccessibleInterface(control->Widget());
}

} // namespace

TAccessibleControl::TAccessibleControl(TControl *control) : QAccessibleWidget(control->Widget()) {}

TAccessibleControl::~TAccessibleControl()
{
    // PartIds registered these interfaces with Qt, which holds them until they are deleted by id.
    // Without this loop they would outlive the control they refer to.
    for (const QAccessible::Id id : m_partIds)
        QAccessible::deleteAccessibleInterface(id);
}

TControl *TAccessibleControl::Control() const
{
    return TControl::FromWidget(widget());
}

QAccessibleInterface *TAccessibleControl::parent() const
{
    // A control whose parent keeps its children in a widget of its own (a
    // form's scroll area) is that control's child all the same.
    const TControl *parent = Control()->Parent();
    if (parent && widget()->parentWidget() == parent->ClientWidget())
        return interfaceOf(parent);
    // Reached when there is no parent control or the widget sits somewhere other than its parent's
    // client widget; Qt's widget tree then decides.
    return QAccessibleWidget::parent();
}

const std::vector<QAccessible::Id> &TAccessibleControl::PartIds() const
{
    // Parts come and go with the control (a page control's tabs as its
    // layout adds pages); each index keeps its interface.
    auto *parts = dynamic_cast<TAccessibleParts *>(Control());
    const std::size_t count = parts ? std::size_t(parts->PartCount()) : 0;
    // Brings the cached ids in line with the current part count, adding and removing only at the
    // end. Going from three parts to five registers indexes 3 and 4; going down to two deletes 4,
    // 3 and 2, so 0 and 1 keep their ids. A control without parts has a count of 0, which empties
    // the list.
    while (m_partIds.size() < count) {
        const int index = int(m_partIds.size());
        m_partIds.push_back(QAccessible::registerAccessibleInterface(new TAccessiblePart(widget(), parts, index)));
    }
    while (m_partIds.size() > count) {
        QAccessible::deleteAccessibleInterface(m_partIds.back());
        m_partIds.pop_back();
    }
    return m_partIds;
}

QList<QAccessibleInterface *> TAccessibleControl::Children() const
{
    // Parts come first, in index order, then the child controls in reading order. childCount,
    // child and indexOfChild all work from this list, so their numbers agree as long as the
    // control does not change between calls.
    QList<QAccessibleInterface *> children;
    for (const QAccessible::Id id : PartIds())
        children << QAccessible::accessibleInterface(id);
    for (const TControl *control : readingOrder(Control()->Controls())) {
        if (QAccessibleInterface *iface = interfaceOf(control))
            children << iface;
    }
    return children;
}

int TAccessibleControl::childCount() const
{
    return int(Children().size());
}

QAccessibleInterface *TAccessibleControl::child(int index) const
{
    // An index out of range gives null, since value() returns a default instead of asserting.
    return Children().value(index);
}

int TAccessibleControl::indexOfChild(const QAccessibleInterface *child) const
{
    return int(Children().indexOf(child));
}

QAccessibleInterface *TAccessibleControl::childAt(int x, int y) const
{
    // A part is what a press there would pick, which is not always the part
    // whose rectangle is drawn there.
    if (auto *parts = dynamic_cast<TAccessibleParts *>(Control())) {
        // The caller gives screen coordinates, while PartAt works in the widget's own. PartIds is
        // called again for the lookup so that a part added since the last query already has its
        // interface. PartAt must answer below PartCount, or at() throws.
        const int index = parts->PartAt(widget()->mapFromGlobal(QPoint(x, y)));
        if (index >= 0)
            return QAccessible::accessibleInterface(PartIds().at(std::size_t(index)));
    }
    return QAccessibleWidget::childAt(x, y);
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
TAccessibleControl::relations(QAccessible::Relation match) const
{
    auto relations = QAccessibleWidget::relations(match);
    const TControl *parent = Control()->Parent();
    // The relation is answered from both ends: a labelled control reports its label as Label, and
    // a label reports its FocusControl as Labelled. Siblings are searched because the link is
    // stored only in the label. What Qt found itself stays in the list.
    if (match & QAccessible::Label && parent) {
        if (const TLabel *label = labelOf(Control(), parent->Controls()))
            relations.append({interfaceOf(label), QAccessible::Label});
    }
    if (match & QAccessible::Labelled) {
        const auto *label = dynamic_cast<TLabel *>(Control());
        if (const TControl *named = label ? label->FocusControl() : nullptr)
            relations.append({interfaceOf(named), QAccessible::Labelled});
    }
    return relations;
}

QString TAccessibleControl::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? Control()->AccessibleName() : QAccessibleWidget::text(t);
}

QAccessible::Role TAccessibleControl::role() const
{
    return Control()->AccessibleRole();
}

QAccessible::State TAccessibleControl::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // In a blocked window the control is reported as disabled even if its widget is enabled, in
    // keeping with actionNames and doAction, which offer and do nothing there.
    state.disabled = state.disabled || TForm::WindowBlocked(widget());
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget()); button && button->isCheckable()) {
        // Set for an unchecked button too, so that "not checked" can be told from "cannot be
        // checked".
        state.checkable = true;
        state.checked = button->isChecked();
    }
    return state;
}

// The role alone decides whether a click is offered and under which name; an empty string means
// none. actionNames, doAction and keyBindingsForAction all ask here, so a role added to the switch
// reaches all three.
QString TAccessibleControl::ClickAction() const
{
    switch (role()) {
    case QAccessible::Link:
    case QAccessible::PushButton:
        return pressAction();
    case QAccessible::RadioButton:
        return toggleAction();
    default:
        return {};
    }
}

QStringList TAccessibleControl::actionNames() const
{
    if (TForm::WindowBlocked(widget()))
        return {};
    QStringList names = QAccessibleWidget::actionNames();
    // The click goes ahead of Qt's own actions, so a client that takes the first action gets the
    // click.
    if (const QString click = ClickAction(); !click.isEmpty())
        names.prepend(click);
    return names;
}

void TAccessibleControl::doAction(const QString &actionName)
{
    if (TForm::WindowBlocked(widget()))
        return;
    // The test for an empty name matters: without it, an empty actionName would match a control
    // that offers no click and would click it.
    if (const QString click = ClickAction(); click.isEmpty() || actionName != click) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Once the caller has its answer, as a part's press (AccessiblePart.cpp);
    // a modal window opened meanwhile refuses it then.
    QMetaObject::invokeMethod(
        widget(),
        [control = Control()] {
            // Checked a second time because the window may have become blocked between queuing and
            // running. The widget is the call's context, so Qt drops the call if the widget is
            // destroyed first and the captured pointer is not used.
            if (!TForm::WindowBlocked(control->Widget()))
                control->Click();
        },
        Qt::QueuedConnection);
}

QStringList TAccessibleControl::keyBindingsForAction(const QString &actionName) const
{
    // A button's Alt key: the letter its caption marks with "&".
    const auto *button = qobject_cast<const QAbstractButton *>(widget());
    // Only the click of a real button has a key here; a control that merely has a button's role
    // falls through to Qt's answer.
    if (const QString click = ClickAction(); button && !click.isEmpty() && actionName == click) {
        // "&Save" gives Alt+S, written the way the platform shows it. A caption without a marked
        // letter gives an empty sequence, and Qt's answer is used.
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (!key.isEmpty())
            return {key.toString(QKeySequence::NativeText)};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
