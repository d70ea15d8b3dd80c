// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LearnProgram.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <unistd.h>

namespace {

// Locates the learning program from the running executable's own path and replaces this process
// with it; Exec relies on Path for the location and turns either failure into status 1.
constexpr const char *Name = "pelmora-learn";

} // namespace

std::filesystem::path LearnProgram::Path()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // An unreadable link gives an empty path instead of an exception, which Exec reports as not
    // installed.
    if (error)
        return {};
    const std::filesystem::path folder = self.parent_path();
    // Installed first; the build tree's copy lies beside the program.
    for (const std::filesystem::path &path : {folder / PELMORA_LIBEXEC_FROM_BIN / "pelmora" / Name, folder / Name}) {
        if (::access(path.c_str(), X_OK) == 0)
            return path;
    }
    return {};
}

int LearnProgram::Exec(char *argv[])
{
    const std::filesystem::path path = Path();
    if (path.empty()) {
        std::fprintf(stderr, "pelmora: %s is not installed with this program.\n", Name);
        return 1;
    }
    ::execv(path.c_str(), argv);
    // Reached only when execv fails; errno is copied before fprintf can change it.
    const int error = errno;
    std::fprintf(stderr, "pelmora: %s cannot be started: %s\n", path.c_str(), std::strerror(error));
    return 1;
}
