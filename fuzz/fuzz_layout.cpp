// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: arbitrary bytes as a layout, read into a fresh form; any
// break of CheckLayout's contract is a fault.

#include "Application.h"
#include "LayoutCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives for the whole run: libFuzzer calls the target until the process ends.
    static TApplication app(*argc, *argv);
    Application->Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString fault = CheckLayout(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "layout reader fault: %s\n", qPrintable(fault));
        __builtin_trap();
    }
    return 0;
}
