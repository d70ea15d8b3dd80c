#!/bin/sh
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# check_format.sh CLANG_FORMAT, from the root of a git checkout: fails, with
# each misplaced line as file:line:column, unless every tracked C++ file is
# as CLANG_FORMAT lays it out. To lay them out:
#   git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-19 -i
set -eu
git ls-files -z -- '*.cpp' '*.h' | xargs -0 "$1" --dry-run -Werror
