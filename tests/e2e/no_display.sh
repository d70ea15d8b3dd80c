#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Without a display the program says so in one line and ends with status 1.
set -uo pipefail
PELMORA=${PELMORA:?path to the pelmora binary}

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PELMORA" 2>&1)
status=$?
[ "$status" = 1 ] || { echo "FAIL: exit status $status"; exit 1; }
[ "$(printf '%s\n' "$output" | wc -l)" = 1 ] || { echo "FAIL: more than one line: $output"; exit 1; }
case "$output" in
    *"no display"*xvfb-run*) echo "PASS" ;;
    *) echo "FAIL: unclear message: $output"; exit 1 ;;
esac
