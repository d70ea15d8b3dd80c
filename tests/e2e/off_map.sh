#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# A press on the map outside every state's click rectangle opens nothing:
# no facts window follows and the main window stays the active one.
source "$(dirname "$0")/screen.sh"

# where, a point of the map
points="
top-left-corner 3 3
canada 450 40
pacific 5 300
between-alaska-and-arizona 160 420
between-nevada-and-utah 148 190
gulf-of-mexico 300 470
atlantic 700 420
east-edge 790 300
"

# The points are checked against the program's own rectangles first, so the
# table cannot drift onto a state.
while read -r where x y; do
    [ -n "$where" ] || continue
    hit=$(points hit "$x" "$y")
    [ "$hit" = - ] || fail "$where ($x,$y) lies in $hit's click rectangle"
done <<< "$points"

start_display
start_program
main=$(wait_window "United States of America")
xdotool windowactivate --sync "$main"
map_origin "$main"

while read -r where x y; do
    [ -n "$where" ] || continue
    xdotool mousemove $((MX + x)) $((MY + y)) click 1
    sleep 0.3
    if xdotool search --onlyvisible --name " Facts About" >/dev/null 2>&1; then
        fail "a press at $where ($x,$y) opened a facts window"
    fi
    expect_active "$main" "after a press at $where the main window"
done <<< "$points"

# A press inside a state still opens its facts: the presses above did land.
open_and_close_facts Texas

close_with_alt_c "$main"
echo "PASS"
