// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QRawFont>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QtEndian>

// The faces Qt resolves the program's fonts to, and the font sets of
// tests/fonts: a test run under one (PELMORA_FONT_SET names its folder, whose
// fonts.conf is the run's FONTCONFIG_FILE) first checks that the faces are
// those the set stands for, so that a set that fails to take effect cannot
// pass unnoticed.
namespace FontSet {

// A face as a user would name it: its family and its revision, from its
// 'head' table (Liberation Sans 1.07 and 2.1 share one family name).
struct Face
{
    QString family;
    double revision = 0;

    int Major() const { return int(revision); }
    QString ToString() const { return QStringLiteral("%1 %2").arg(family).arg(revision, 0, 'f', 2); }
};

inline Face Resolved(const QFont &font)
{
    // Qt names the foundry too ("URW Bookman [urw]") where two foundries'
    // files share a family.
    Face face{QFontInfo(font).family().remove(QRegularExpression(QStringLiteral(" \\[.*\\]$")))};
    const QByteArray head = QRawFont::fromFont(font).fontTable("head");
    if (head.size() >= 8)
        face.revision = qFromBigEndian<qint32>(head.constData() + 4) / 65536.0;
    return face;
}

// The set's folder, or empty when the test runs under the machine's own
// configuration.
inline QString Folder()
{
    return qEnvironmentVariable("PELMORA_FONT_SET");
}

inline QString ReadLine(const QString &file, int index)
{
    QFile f(Folder() + QLatin1Char('/') + file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')).value(index).trimmed();
}

// What this machine lacks of the set's faces: empty if nothing.
inline QString Missing()
{
    return Folder().isEmpty() ? QString() : ReadLine(QStringLiteral("missing"), 0);
}

// Where a face differs from the one the set expects for the role
// (0: the sans the canvas and forms ask for, 1: the facts window's serif):
// empty if it does not, or without a set.
inline QString Mismatch(int role, const QFont &font)
{
    if (Folder().isEmpty())
        return {};
    const QStringList expected = ReadLine(QStringLiteral("expect"), role).split(QLatin1Char('|'));
    const Face face = Resolved(font);
    const QString family = expected.value(0), major = expected.value(1);
    // "*": fontconfig's own fallback, none of the faces asked for by name.
    const bool ok = family == QLatin1String("*")
                        ? !QStringList{"Liberation Sans", "Arimo", "DejaVu Sans"}.contains(face.family)
                        : face.family == family && (major.isEmpty() || face.Major() == major.toInt());
    if (ok)
        return {};
    return QStringLiteral("under the font set %1 the face is %2, expected %3 %4")
        .arg(Folder(), face.ToString(), family, major);
}

} // namespace FontSet

// In initTestCase: a set whose faces this machine lacks is skipped only
// where the face cannot be had (Liberation Sans 1.x, no longer packaged by
// current distributions); any other is a missing test package.
#define PELMORA_REQUIRE_FONT_SET()                                                                             \
    do {                                                                                                       \
        const QString missing = FontSet::Missing();                                                            \
        if (missing == QLatin1String("liberation1"))                                                           \
            QSKIP("this machine has no Liberation Sans 1.x, which current distributions no longer package");   \
        if (!missing.isEmpty())                                                                                \
            QFAIL(qPrintable(                                                                                  \
                QStringLiteral("this machine has no %1: install it with scripts/deps.sh test").arg(missing))); \
    } while (false)
