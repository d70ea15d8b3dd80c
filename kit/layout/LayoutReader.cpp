// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutReader.h"

#include "Control.h"
#include "LayoutError.h"
#include "Published.h"
#include "StandardClasses.h"

#include <QStringList>
#include <QWidget>

#include <algorithm>

TLayoutReader::TLayoutReader(const QString &layoutName, const QString &text) : m_lexer(layoutName, text) {}

void TLayoutReader::ReadRoot(TControl &root, FieldMatch match)
{
    m_root = &root;
    m_match = match;
    m_classes = root.ClassInfo().uses;
    const Heading heading = ReadHeading();
    if (heading.className.compare(root.ClassInfo().name, Qt::CaseInsensitive) != 0)
        m_lexer.Fail(heading.line,
                     QStringLiteral("the layout is for %1, not %2").arg(heading.className, root.ClassInfo().name));
    root.SetName(heading.name);
    m_created.push_back(&root);
    const int endLine = ReadBody(root);
    if (m_lexer.Peek().kind != TLayoutLexer::End)
        m_lexer.Fail(QStringLiteral("text after the last 'end'"));
    if (m_match == FieldMatch::Exact)
        CheckEveryFieldBound(endLine);
    Finish();
}

TControl *TLayoutReader::ReadComponent(QWidget *parent, const std::vector<const TClassInfo *> &classes)
{
    m_classes = classes;
    const Heading heading = ReadHeading();
    const TClassInfo *info = FindClass(heading.className);
    if (!info)
        m_lexer.Fail(heading.line, QStringLiteral("unknown class %1").arg(heading.className));
    TControl *control = info->create(parent);
    m_root = control;
    control->SetName(heading.name);
    m_created.push_back(control);
    try {
        ReadBody(*control);
        if (m_lexer.Peek().kind != TLayoutLexer::End)
            m_lexer.Fail(QStringLiteral("text after the last 'end'"));
        Finish();
    } catch (...) {
        delete control->Widget();
        throw;
    }
    return control;
}

TLayoutReader::Heading TLayoutReader::ReadHeading()
{
    const TLayoutLexer::Token word = m_lexer.Next();
    if (word.kind != TLayoutLexer::Ident || word.text.compare(QLatin1String("object"), Qt::CaseInsensitive) != 0)
        m_lexer.Fail(word.line, QStringLiteral("expected 'object'"));
    const TLayoutLexer::Token name = m_lexer.Next();
    const TLayoutLexer::Token colon = m_lexer.Next();
    const TLayoutLexer::Token className = m_lexer.Next();
    if (name.kind != TLayoutLexer::Ident || colon.text != u":" || className.kind != TLayoutLexer::Ident)
        m_lexer.Fail(word.line, QStringLiteral("expected 'object Name: TClass'"));
    return {name.text, className.text, word.line};
}

int TLayoutReader::ReadBody(TControl &control)
{
    for (;;) {
        const TLayoutLexer::Token &token = m_lexer.Peek();
        if (token.kind == TLayoutLexer::End)
            m_lexer.Fail(QStringLiteral("missing 'end' of %1").arg(control.Name()));
        if (token.kind != TLayoutLexer::Ident)
            m_lexer.Fail(QStringLiteral("expected a property, 'object' or 'end'"));
        if (token.text.compare(QLatin1String("end"), Qt::CaseInsensitive) == 0)
            return m_lexer.Next().line;
        if (token.text.compare(QLatin1String("object"), Qt::CaseInsensitive) != 0) {
            ReadProperty(control);
            continue;
        }

        const Heading heading = ReadHeading();
        const TClassInfo *info = FindClass(heading.className);
        if (!info || !info->create)
            m_lexer.Fail(heading.line, QStringLiteral("unknown class %1").arg(heading.className));
        TControl *child = info->create(control.ClientWidget());
        m_created.push_back(child);
        child->SetName(heading.name);
        try {
            control.InsertControl(child);
        } catch (const Exception &e) { // a child the parent cannot hold
            m_lexer.Fail(heading.line, e.Message());
        }
        if (const TFieldInfo *field = m_root->ClassInfo().FindField(heading.name)) {
            if (!field->bind(*m_root, child))
                m_lexer.Fail(heading.line,
                             QStringLiteral("%1 is not of the class its field expects").arg(heading.name));
            m_bound.push_back(field);
        } else if (m_match == FieldMatch::Exact) {
            m_lexer.Fail(heading.line,
                         QStringLiteral("%1 has no field %2").arg(m_root->ClassInfo().name, heading.name));
        }
        ReadBody(*child);
    }
}

// Fails at line, naming each field of the root (its class's and its
// parents') that no component filled.
void TLayoutReader::CheckEveryFieldBound(int line) const
{
    QStringList missing;
    for (const TClassInfo *c = &m_root->ClassInfo(); c; c = c->parent) {
        for (const TFieldInfo &field : c->fields) {
            if (std::find(m_bound.begin(), m_bound.end(), &field) == m_bound.end())
                missing << field.name;
        }
    }
    if (!missing.isEmpty())
        m_lexer.Fail(line, QStringLiteral("%1 has fields the layout never creates: %2")
                               .arg(m_root->ClassInfo().name, missing.join(QLatin1String(", "))));
}

void TLayoutReader::ReadProperty(TControl &control)
{
    const TLayoutLexer::Token path = m_lexer.Next();
    const QStringList parts = path.text.split(u'.');
    TPersistent *target = &control;
    const TPropInfo *prop = nullptr;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        prop = target->ClassInfo().FindProperty(parts.at(i));
        if (!prop)
            m_lexer.Fail(path.line,
                         QStringLiteral("unknown property %1 of %2").arg(path.text, control.ClassInfo().name));
        if (i + 1 < parts.size()) {
            if (prop->type != TPropType::Object)
                m_lexer.Fail(path.line, QStringLiteral("%1 has no parts").arg(parts.at(i)));
            target = prop->object(*target);
        }
    }
    // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): split() gives at least one part, so the loop set prop
    if (prop->type == TPropType::Object)
        m_lexer.Fail(path.line, QStringLiteral("%1 is set through its parts").arg(path.text));
    const TLayoutLexer::Token equals = m_lexer.Next();
    if (equals.text != u"=")
        m_lexer.Fail(path.line, QStringLiteral("expected '=' after %1").arg(path.text));
    AssignValue(*target, *prop, path.text, path.line);
}

void TLayoutReader::AssignValue(TPersistent &target, const TPropInfo &prop, const QString &path, int line)
{
    const TLayoutLexer::Token token = m_lexer.Next();
    if (token.line != line)
        m_lexer.Fail(line, QStringLiteral("%1 has no value").arg(path));

    TLayoutValue value;
    switch (token.kind) {
    case TLayoutLexer::Number:
        value = TLayoutValue::fromInteger(token.number);
        break;
    case TLayoutLexer::String:
        value = TLayoutValue::fromString(token.text);
        break;
    case TLayoutLexer::Ident:
        value = TLayoutValue::fromIdent(token.text);
        break;
    case TLayoutLexer::Symbol:
        if (token.text == u"[") {
            QStringList items;
            while (m_lexer.Peek().kind == TLayoutLexer::Ident) {
                items << m_lexer.Next().text;
                if (m_lexer.Peek().text == u",")
                    m_lexer.Next();
                else
                    break;
            }
            if (m_lexer.Next().text != u"]")
                m_lexer.Fail(line, QStringLiteral("expected ']' closing the set of %1").arg(path));
            value = TLayoutValue::fromSet(items);
            break;
        }
        [[fallthrough]];
    case TLayoutLexer::End:
        m_lexer.Fail(line, QStringLiteral("%1 has no value").arg(path));
    }

    try {
        switch (prop.type) {
        case TPropType::Event: {
            if (value.kind != TLayoutValue::Ident)
                throw Published::EValueError(QStringLiteral("expected a handler's name"));
            const TMethodInfo *method = m_root->ClassInfo().FindMethod(value.text);
            if (!method)
                throw Published::EValueError(QStringLiteral("unknown handler %1").arg(value.text));
            TPersistent *root = m_root;
            prop.setEvent(target, TNotifyEvent(
                                      m_root->Widget(),
                                      [root, method](TObject *sender) { method->code(*root, sender); }, method->name));
            break;
        }
        case TPropType::Reference: {
            if (value.kind != TLayoutValue::Ident)
                throw Published::EValueError(QStringLiteral("expected a component's name"));
            m_fixups.push_back({&target, &prop, value.text, line});
            break;
        }
        default:
            prop.set(target, value);
            break;
        }
    } catch (const Exception &e) {
        // A value of the wrong kind, or one the setter cannot use (a picture that does not load).
        m_lexer.Fail(line, QStringLiteral("%1: %2").arg(path, e.Message()));
    }
}

const TClassInfo *TLayoutReader::FindClass(const QString &name) const
{
    for (const TClassInfo *info : m_classes) {
        if (info->name.compare(name, Qt::CaseInsensitive) == 0)
            return info;
    }
    return FindStandardClass(name);
}

// Once every component exists: references are resolved, then each
// component learns it is complete, then focus chains follow the tab orders.
void TLayoutReader::Finish()
{
    for (const Fixup &fixup : m_fixups) {
        QObject *component = m_root->Widget()->findChild<QObject *>(fixup.name);
        if (!component)
            m_lexer.Fail(fixup.line, QStringLiteral("%1: unknown component %2").arg(fixup.prop->name, fixup.name));
        try {
            fixup.prop->setReference(*fixup.target, component);
        } catch (const Published::EValueError &e) {
            m_lexer.Fail(fixup.line, QStringLiteral("%1: %2").arg(fixup.prop->name, e.Message()));
        }
    }
    for (TControl *control : m_created)
        control->Loaded();
    for (TControl *control : m_created)
        control->UpdateTabOrder();
}
