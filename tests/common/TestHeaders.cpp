// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program that compiles the tests' shared headers (TestHeaders.h); it is
// never run.
int main()
{
    return 0;
}
