#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures build/ with the default preset (CMakePresets.json) and builds
# it; extra arguments go to CMake, also when build/ is already configured
# (see configure.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
configure default build -- "$@"
cmake --build --preset default
