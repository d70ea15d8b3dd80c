#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# A press at each state's click point, taken from the program's own hit
# table, opens that state's facts window; closing it returns to the main
# window.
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

close_with_alt_c "$main"
echo "PASS (${#clicks[@]} states)"
