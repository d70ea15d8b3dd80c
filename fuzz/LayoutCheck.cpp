// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutCheck.h"

#include "FuzzForm.h"
#include "LayoutError.h"
#include "LayoutReader.h"

#include <QCoreApplication>

#include <exception>

namespace {

constexpr QLatin1String kLayoutName{"fuzz.layout"};

QString checkRejection(const ELayoutError &e, const QString &text)
{
    const qsizetype lines = text.count(u'\n') + 1; // the lexer's last line number
    if (e.Line() < 1 || e.Line() > lines)
        return QStringLiteral("line out of range: %1").arg(e.Message());
    if (!e.Message().startsWith(QStringLiteral("%1:%2: ").arg(kLayoutName).arg(e.Line())))
        return QStringLiteral("message does not name the layout and line: %1").arg(e.Message());
    return {};
}

} // namespace

QString CheckLayout(const QByteArray &data)
{
    const QString text = QString::fromUtf8(data);
    QString fault;
    try {
        TFuzzForm form;
        // Loosely, as the seeds are the real layouts, whose controls the
        // fuzz form has no fields for: the reader goes on past them.
        TLayoutReader(kLayoutName, text).ReadRoot(form);
    } catch (const ELayoutError &e) {
        fault = checkRejection(e, text);
    } catch (const std::exception &e) {
        fault = QStringLiteral("not an ELayoutError: %1").arg(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        fault = QStringLiteral("not an ELayoutError: unknown exception");
    }
    // Events the widgets posted go with them; nothing builds up between inputs.
    QCoreApplication::sendPostedEvents();
    return fault;
}
