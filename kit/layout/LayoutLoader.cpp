// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutLoader.h"

#include "Exception.h"
#include "Form.h"
#include "LayoutReader.h"

#include <QFile>

void LoadLayout(TForm &form, const QString &layoutPath)
{
    QFile file(layoutPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Exception(QStringLiteral("%1: cannot open the layout").arg(layoutPath));
    TLayoutReader(layoutPath, QString::fromUtf8(file.readAll())).ReadRoot(form, TLayoutReader::FieldMatch::Exact);
    form.DoCreate();
}
