// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Application.h"

#include <QTest>

// Like QTEST_MAIN, with the application object that forms and controls need.
#define PELMORA_TEST_MAIN(TestObject)         \
    int main(int argc, char *argv[])          \
    {                                         \
        TApplication app(argc, argv);         \
        Application->Initialize();            \
        TestObject tc;                        \
        QTEST_SET_MAIN_SOURCE_PATH            \
        return QTest::qExec(&tc, argc, argv); \
    }
