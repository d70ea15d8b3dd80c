// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class TForm;

// Builds a form from its layout file (a resource such as
// ":/app/PelmoraMain.layout"): reads it into the form (TLayoutReader::ReadRoot),
// then raises the form's OnCreate. A form's constructor calls it. A file that
// cannot be opened is an Exception naming it; what the reader cannot place is
// an ELayoutError naming the layout and the line. The layout's components
// and the form's published fields must match exactly: a component with no
// field fails at its line, a field with no component at the form's 'end'.
void LoadLayout(TForm &form, const QString &layoutPath);
