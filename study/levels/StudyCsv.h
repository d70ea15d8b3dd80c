// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Comma-separated values as RFC 4180 has them, for a spreadsheet to open:
// records ended by CRLF, UTF-8.
class TStudyCsv
{
public:
    // A field as written: quoted where it holds a comma, a quote, CR or LF,
    // its quotes doubled. A text a spreadsheet would run as a formula, one
    // starting with =, +, -, @, a tab or CR, gets an apostrophe before it
    // and is shown as it is.
    static QString Field(const QString &text);
    // The fields, each as above, joined by commas and ended by CRLF.
    static QByteArray Record(const QStringList &fields);
};
