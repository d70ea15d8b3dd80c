// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LayoutLexer.h"

#include <QString>

#include <vector>

class QWidget;
class TControl;
class TPersistent;
struct TClassInfo;
struct TFieldInfo;
struct TPropInfo;

// Reads a layout: nested "object Name: TClass" ... "end" blocks of
// "Property = value" lines. Each component is created by its class name,
// its children in order, and every property is assigned through its write
// operation in the order written. Anything it cannot place (a malformed
// line, an unknown class, property, handler or component) stops it with an
// ELayoutError naming the layout and the line.
class TLayoutReader
{
public:
    TLayoutReader(const QString &layoutName, const QString &text);

    // How the root's published fields and the layout's components must agree.
    enum class FieldMatch {
        Loose, // a component without a field is kept; a field without a component stays null
        Exact, // every component has a field and every field a component (a form's own layout)
    };

    // Reads into an existing root, whose class the heading must name; its
    // handlers and fields are the ones events and children bind to. With
    // Exact, a component the root has no field for fails at its heading, and
    // a field no component filled fails at the root's 'end'.
    void ReadRoot(TControl &root, FieldMatch match = FieldMatch::Loose);

    // Creates the layout's one component under parent; for a component
    // stored on its own, with no form around it.
    TControl *ReadComponent(QWidget *parent, const std::vector<const TClassInfo *> &classes = {});

private:
    struct Heading
    {
        QString name;
        QString className;
        int line = 0;
    };

    Heading ReadHeading();
    int ReadBody(TControl &control); // the line of its 'end'
    void CheckEveryFieldBound(int line) const;
    void ReadProperty(TControl &control);
    void AssignValue(TPersistent &target, const TPropInfo &prop, const QString &path, int line);
    const TClassInfo *FindClass(const QString &name) const;
    void Finish();

    // A reference may name a component further down; it is resolved at the end.
    struct Fixup
    {
        TPersistent *target;
        const TPropInfo *prop;
        QString name;
        int line;
    };

    TLayoutLexer m_lexer;
    TControl *m_root = nullptr;
    FieldMatch m_match = FieldMatch::Loose;
    std::vector<const TClassInfo *> m_classes;
    std::vector<TControl *> m_created; // in creation order
    std::vector<Fixup> m_fixups;
    std::vector<const TFieldInfo *> m_bound; // the root's fields filled so far
};
