// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutWriter.h"

#include "Control.h"
#include "Exception.h"
#include "Persistent.h"

namespace {

QString quoted(const QString &text)
{
    QString out;
    bool open = false;
    for (const QChar c : text) {
        if (c.isPrint()) {
            if (!open)
                out += u'\'';
            open = true;
            out += c == u'\'' ? QStringLiteral("''") : QString(c);
        } else {
            if (open)
                out += u'\'';
            open = false;
            out += u'#' + QString::number(c.unicode());
        }
    }
    if (open || out.isEmpty())
        out += open ? QStringLiteral("'") : QStringLiteral("''");
    return out;
}

QString formatValue(const TLayoutValue &value)
{
    switch (value.kind) {
    case TLayoutValue::Integer:
        return QString::number(value.integer);
    case TLayoutValue::String:
        return quoted(value.text);
    case TLayoutValue::Ident:
        return value.text;
    case TLayoutValue::Set:
        return u'[' + value.items.join(QLatin1String(", ")) + u']';
    }
    return {};
}

void writeProperties(QString &out, const TPersistent &object, const QString &prefix, const QString &indent)
{
    for (const TPropInfo *prop : object.ClassInfo().AllProperties()) {
        if (!prop->stored(object))
            continue;
        const QString name = prefix + prop->name;
        switch (prop->type) {
        case TPropType::Object:
            // Reading a part does not change it; the cast only fits the accessor.
            writeProperties(out, *prop->object(const_cast<TPersistent &>(object)), name + u'.', indent);
            break;
        case TPropType::Event: {
            const TNotifyEvent event = prop->getEvent(object);
            if (event.Name().isEmpty())
                throw Exception(QStringLiteral("%1 is bound to a handler that has no published name").arg(name));
            out += indent + name + QStringLiteral(" = ") + event.Name() + u'\n';
            break;
        }
        case TPropType::Reference:
            out += indent + name + QStringLiteral(" = ") + prop->getReference(object)->objectName() + u'\n';
            break;
        default:
            out += indent + name + QStringLiteral(" = ") + formatValue(prop->get(object)) + u'\n';
            break;
        }
    }
}

void writeComponent(QString &out, const TControl &component, const QString &indent)
{
    out += indent + QStringLiteral("object ") + component.Name() + QStringLiteral(": ") + component.ClassInfo().name
           + u'\n';
    writeProperties(out, component, QString(), indent + QStringLiteral("  "));
    for (const TControl *child : component.Controls())
        writeComponent(out, *child, indent + QStringLiteral("  "));
    out += indent + QStringLiteral("end\n");
}

} // namespace

QString TLayoutWriter::Write(const TControl &component)
{
    QString out;
    writeComponent(out, component, QString());
    return out;
}
