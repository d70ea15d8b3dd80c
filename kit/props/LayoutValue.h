// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// One value as a layout writes it: a number, a quoted string, an identifier
// (True, clSilver, poScreenCenter, a handler's name) or a set of identifiers.
struct TLayoutValue
{
    enum Kind { Integer, String, Ident, Set };

    Kind kind = Integer;
    qint64 integer = 0;
    QString text;      // String and Ident
    QStringList items; // Set

    static TLayoutValue fromInteger(qint64 value) { return {Integer, value, {}, {}}; }
    static TLayoutValue fromString(const QString &value) { return {String, 0, value, {}}; }
    static TLayoutValue fromIdent(const QString &value) { return {Ident, 0, value, {}}; }
    static TLayoutValue fromSet(const QStringList &value) { return {Set, 0, {}, value}; }

    bool operator==(const TLayoutValue &other) const = default;
};
