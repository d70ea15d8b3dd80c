// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LayoutValue.h"

#include <QString>

// Splits a layout into tokens: identifiers (with dots, as in Font.Name),
// numbers (decimal or $hex), strings ('it''s' #9 'joined' + 'across lines'),
// and the punctuation = : [ ] ,
class TLayoutLexer
{
public:
    enum Kind { End, Ident, Number, String, Symbol };

    struct Token
    {
        Kind kind = End;
        QString text; // Ident, String (decoded), Symbol
        qint64 number = 0;
        int line = 1;
    };

    TLayoutLexer(const QString &layout, const QString &text);

    const Token &Peek() const { return m_current; }
    Token Next();
    int Line() const { return m_current.line; }
    const QString &Layout() const { return m_layout; }

    [[noreturn]] void Fail(const QString &what) const;
    [[noreturn]] void Fail(int line, const QString &what) const;

private:
    Token Scan();
    void SkipSpace();
    QString ScanStringPiece();

    QString m_layout;
    QString m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    Token m_current;
};
