// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The layout reader's contract on arbitrary bytes, shared by the fuzz target
// and the replay of its findings (fuzz/regressions/): reading them into a
// fresh TFuzzForm may reject the text, but only with an ELayoutError naming
// a line that exists (or the one just past the end). Returns what broke the
// contract, or an empty string if it held. Faults the sanitizers catch end
// the process instead.
QString CheckLayout(const QByteArray &data);
