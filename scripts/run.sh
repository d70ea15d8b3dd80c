#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
scripts/build.sh
exec build/pelmora "$@"
