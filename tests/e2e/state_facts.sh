#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# A press at each state's click point, taken from the program's own hit
# table, opens that state's facts window; closing it returns to the main
# window. Then one state reached and opened from the keyboard.
source "$(dirname "$0")/screen.sh"

list=$(points clicks)
mapfile -t clicks <<< "$list"
[ ${#clicks[@]} = 50 ] || fail "${#clicks[@]} click points, not 50"

start_display
start_program
main=$(wait_window "United States of America")
xdotool windowactivate --sync "$main"
map_origin "$main"
for row in "${clicks[@]}"; do
    read -r key x y <<< "$row"
    press_and_close_facts "$key" "$x" "$y"
done

# The same from the keyboard: F6 takes it into the map, "kan" finds Kansas,
# Right goes on to Missouri, which the ring then marks, and Enter opens its
# facts. Closing them gives the keyboard back to the map, still on Missouri:
# the ring is back there, and Enter opens Missouri's facts again.
enter_and_close_missouri() {
    xdotool key Return
    facts=$(wait_window " Facts About Missouri\$")
    xdotool windowactivate --sync "$facts" key --clearmodifiers alt+F4
    wait_no_window " Facts About"
    expect_active "$main" "the main window"
}
xdotool windowactivate --sync "$main" key F6 type kan
xdotool key Right
expect_ring Missouri
enter_and_close_missouri
expect_ring Missouri
enter_and_close_missouri

close_with_alt_c "$main"
echo "PASS (${#clicks[@]} states, and Missouri from the keyboard)"
