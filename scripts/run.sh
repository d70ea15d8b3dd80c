#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the program (only the program and the
# learning program it starts: the tests and benchmarks of the same tree wait
# for scripts/build.sh or test.sh), and starts it with the arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
scripts/deps.sh build
configure default build
cmake --build --preset default --target pelmora pelmora-learn
exec build/pelmora "$@"
