#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Every state shows its fill colour at each of its seed points: the seven
# colours the main window's layout gives, silver (the map's default) for the
# rest. The labels are hidden first, since some are written over a seed.
source "$(dirname "$0")/screen.sh"

layout_colours
start_display
start_program
main=$(wait_window "United States of America")
xdotool windowactivate --sync "$main" key --clearmodifiers alt+h
map_origin "$main"
expect_seed_colours
[ ${#seeds[@]} -ge 50 ] || fail "only ${#seeds[@]} seed points"

close_with_alt_c "$main"
echo "PASS (${#seeds[@]} points)"
