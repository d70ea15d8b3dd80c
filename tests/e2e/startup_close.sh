#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The program starts with its main window centred on the screen; two toggles
# hide the map's labels and bring them back; Alt+A opens the About window
# and closing it returns; Alt+C ends the program with status 0.
source "$(dirname "$0")/screen.sh"

start_display
start_program
main=$(wait_window "United States of America")

title=$(xdotool getwindowname "$main")
[ "$title" = " United States of America - click on a state to view its information" ] ||
    fail "caption is '$title'"

# Centred: the outer window (client area and the manager's frame) sits in the
# middle of the screen. The program centres the outer size its layout gives,
# so the frame's difference from that size is allowed, half on each side.
read -r screen_w screen_h < <(xwininfo -root | sed -n 's/^ *Width: //p; s/^ *Height: //p' | paste -sd' ')
read -r designed_w designed_h < <(sed -n '2,/^  object/{s/^  Width = //p; s/^  Height = //p}' "$LAYOUT" | paste -sd' ')
client_geometry "$main"
IFS=', ' read -r left right top bottom < <(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //')
outer_x=$((X - left)) outer_y=$((Y - top))
outer_w=$((W + left + right)) outer_h=$((H + top + bottom))
check_centred() { # axis, position, outer size, screen size, designed size
    local expected=$((($4 - $3) / 2)) slack=$(((${5} - $3) / 2))
    slack=$(((slack < 0 ? -slack : slack) + 1))
    local off=$(($2 - expected))
    [ "${off#-}" -le "$slack" ] || fail "$1 is $2, expected $expected (+-$slack) for a $3-pixel window"
}
check_centred left "$outer_x" "$outer_w" "$screen_w" "$designed_w"
check_centred top "$outer_y" "$outer_h" "$screen_h" "$designed_h"

# Two toggles, Alt+H and then Alt+S (the button's caption names the next
# action, so its accelerator changes): the labels' boxes change with the
# labels off and come back exactly as they were.
xdotool windowactivate --sync "$main"
map_origin "$main"
labels=$(points labels)
boxes=()
while read -r _ x y; do
    boxes+=("24x12+$((MX + x))+$((MY + y))")
done <<< "$labels"
screenshot "$workdir/shown.png"
shown=$(boxes_hash "$workdir/shown.png" "${boxes[@]}")
labels_now() { # waits until the boxes read as expected (same or different)
    for _ in $(seq 30); do
        screenshot "$workdir/now.png"
        now=$(boxes_hash "$workdir/now.png" "${boxes[@]}")
        if [ "$1" = same ]; then [ "$now" = "$shown" ] && return 0
        else [ "$now" != "$shown" ] && return 0; fi
        sleep 0.1
    done
    fail "after $2 the labels' boxes are not $1 as at the start"
}
xdotool key --clearmodifiers alt+h
labels_now different "the first Alt+H"
# The caption now reads "&Show ...": Alt+H belongs to no button any more.
xdotool key --clearmodifiers alt+h sleep 0.3
labels_now different "a second Alt+H"
xdotool key --clearmodifiers alt+s
labels_now same "the second toggle (Alt+S)"

# Alt+A opens the About window; Alt+F4 (it has no button) closes it.
xdotool key --clearmodifiers alt+a
about=$(wait_window "^ About Pelmora \(whodunnit\)\$")
xdotool windowactivate --sync "$about" key --clearmodifiers alt+F4
wait_no_window " About Pelmora"
expect_active "$main" "the main window, after the About window closed,"

xdotool key --clearmodifiers alt+c
wait_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo "PASS"
