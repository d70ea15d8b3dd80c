// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

// The learning window, the progress report and the reset are a program of
// their own, pelmora-learn, so that the main window's start loads neither
// their code nor the database library. It is installed in the program's
// folder under libexec, or lies beside the program in a build tree.
namespace LearnProgram {

// Where it is, found from this program's own file; empty if it is in
// neither place.
std::filesystem::path Path();
// Starts it in this process's place, with the same arguments. Returns only
// if it could not, with the program's status, having said why on standard
// error.
int Exec(char *argv[]);

} // namespace LearnProgram
