// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutLexer.h"

#include "LayoutError.h"

TLayoutLexer::TLayoutLexer(const QString &layout, const QString &text) : m_layout(layout), m_text(text)
{
    m_current = Scan();
}

TLayoutLexer::Token TLayoutLexer::Next()
{
    Token token = m_current;
    m_current = Scan();
    return token;
}

void TLayoutLexer::Fail(const QString &what) const
{
    Fail(m_current.line, what);
}

void TLayoutLexer::Fail(int line, const QString &what) const
{
    throw ELayoutError(m_layout, line, what);
}

void TLayoutLexer::SkipSpace()
{
    while (m_pos < m_text.size()) {
        const QChar c = m_text.at(m_pos);
        if (c == u'\n')
            ++m_line;
        else if (!c.isSpace())
            break;
        ++m_pos;
    }
}

// One quoted piece or one #code; the caller joins adjacent pieces.
QString TLayoutLexer::ScanStringPiece()
{
    QString piece;
    if (m_text.at(m_pos) == u'#') {
        ++m_pos;
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text.at(m_pos).isDigit())
            ++m_pos;
        bool ok = false;
        const uint code = QStringView(m_text).mid(start, m_pos - start).toUInt(&ok);
        if (!ok || code > 0x10FFFF)
            Fail(m_line, QStringLiteral("bad character code in a string"));
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
    }
    ++m_pos; // opening quote
    for (;;) {
        if (m_pos >= m_text.size() || m_text.at(m_pos) == u'\n')
            Fail(m_line, QStringLiteral("unterminated string"));
        const QChar c = m_text.at(m_pos++);
        if (c == u'\'') {
            if (m_pos < m_text.size() && m_text.at(m_pos) == u'\'') {
                piece += u'\'';
                ++m_pos;
                continue;
            }
            return piece;
        }
        piece += c;
    }
}

TLayoutLexer::Token TLayoutLexer::Scan()
{
    SkipSpace();
    Token token;
    token.line = m_line;
    if (m_pos >= m_text.size())
        return token;

    const QChar c = m_text.at(m_pos);
    if (c.isLetter() || c == u'_') {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size()
               && (m_text.at(m_pos).isLetterOrNumber() || m_text.at(m_pos) == u'_' || m_text.at(m_pos) == u'.'))
            ++m_pos;
        token.kind = Ident;
        token.text = m_text.mid(start, m_pos - start);
        return token;
    }
    if (c.isDigit() || c == u'-' || c == u'$') {
        const bool negative = c == u'-';
        if (negative)
            ++m_pos;
        const bool hex = m_pos < m_text.size() && m_text.at(m_pos) == u'$';
        if (hex)
            ++m_pos;
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text.at(m_pos).isLetterOrNumber())
            ++m_pos;
        bool ok = false;
        const qint64 value = QStringView(m_text).mid(start, m_pos - start).toLongLong(&ok, hex ? 16 : 10);
        if (!ok)
            Fail(m_line, QStringLiteral("bad number '%1'").arg(m_text.mid(start, m_pos - start)));
        token.kind = Number;
        token.number = negative ? -value : value;
        return token;
    }
    if (c == u'\'' || c == u'#') {
        token.kind = String;
        for (;;) {
            token.text += ScanStringPiece();
            if (m_pos < m_text.size() && (m_text.at(m_pos) == u'\'' || m_text.at(m_pos) == u'#'))
                continue;
            // 'a' + (line break) 'b' continues the same string.
            const qsizetype save = m_pos;
            const int saveLine = m_line;
            SkipSpace();
            if (m_pos < m_text.size() && m_text.at(m_pos) == u'+') {
                ++m_pos;
                SkipSpace();
                if (m_pos < m_text.size() && (m_text.at(m_pos) == u'\'' || m_text.at(m_pos) == u'#'))
                    continue;
                Fail(m_line, QStringLiteral("a string must follow '+'"));
            }
            m_pos = save;
            m_line = saveLine;
            return token;
        }
    }
    if (QStringView(u"=:[],").contains(c)) {
        ++m_pos;
        token.kind = Symbol;
        token.text = c;
        return token;
    }
    Fail(m_line, QStringLiteral("unexpected character '%1'").arg(c));
}
