#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and runs every test; then builds a second
# tree, build-asan/, with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test again there (the default and sanitizers presets of
# CMakePresets.json). PELMORA_SKIP_SANITIZE=1 leaves that second
# pass out on a developer's machine; CI always runs it. Extra arguments go to
# CMake for both trees, also when they are already configured (see
# configure.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
scripts/deps.sh test
scripts/build.sh "$@"
ctest --preset default

if [ "${PELMORA_SKIP_SANITIZE:-0}" = 1 ] && [ "${CI:-}" != true ]; then
    echo "PELMORA_SKIP_SANITIZE=1: the sanitizer pass is left out"
    exit 0
fi
# The sanitizers preset: unoptimised with line tables only, as it builds in
# far less time and the checks find the same faults.
configure sanitizers build-asan -- "$@"
cmake --build --preset sanitizers
ctest --preset sanitizers
