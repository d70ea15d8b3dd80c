#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The program starts with its main window centred on the screen; two toggles
# hide the map's labels and bring them back, and so do Space and Return on
# the switch, which has the focus from the start; Alt+A opens the About
# window and closing it returns; Alt+C ends the program with status 0. At a
# device pixel ratio of 2, too large for the screen, the window keeps its
# title bar on the screen.
source "$(dirname "$0")/screen.sh"

start_display
start_program
main=$(wait_window "United States of America")

title=$(xdotool getwindowname "$main")
[ "$title" = " United States of America - click on a state to view its information" ] ||
    fail "caption is '$title'"

# Centred: the outer window (client area and the manager's frame) sits in the
# middle of the work area (_NET_WORKAREA: the screen less any panels).
# (Centred at a device pixel ratio of 2 further down.)
IFS=', ' read -r area_x area_y area_w area_h _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //')
# outer_geometry WINDOW: sets outer_x, outer_y, outer_w and outer_h.
outer_geometry() {
    local left right top bottom
    client_geometry "$1"
    IFS=', ' read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
    outer_x=$((X - left)) outer_y=$((Y - top))
    outer_w=$((W + left + right)) outer_h=$((H + top + bottom))
}
outer_geometry "$main"
expected_x=$((area_x + (area_w - outer_w) / 2)) expected_y=$((area_y + (area_h - outer_h) / 2))
[ "$outer_x,$outer_y" = "$expected_x,$expected_y" ] ||
    fail "the ${outer_w}x$outer_h window is at $outer_x,$outer_y, not centred at $expected_x,$expected_y"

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
# The switch has had the focus since the window opened: Space presses it,
# and so does Return.
xdotool key --clearmodifiers space
labels_now different "Space"
xdotool key --clearmodifiers Return
labels_now same "Return"

# Alt+A opens the About window; Alt+F4 (it has no button) closes it.
xdotool key --clearmodifiers alt+a
about=$(wait_window "^ About Pelmora \(whodunnit\)\$")
xdotool windowactivate --sync "$about" key --clearmodifiers alt+F4
wait_no_window " About Pelmora"
expect_active "$main" "the main window, after the About window closed,"

xdotool key --clearmodifiers alt+c
wait_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status"

# At a device pixel ratio of 2 the window (1608x1088 device pixels, and its
# frame) is larger than this 1280x1024 screen: the frame starts at the work
# area's top-left, so its title bar is on the screen.
QT_SCALE_FACTOR=2 start_program
main=$(wait_window "United States of America")
outer_geometry "$main"
[ "$outer_x,$outer_y" = "$area_x,$area_y" ] ||
    fail "at ratio 2 the ${outer_w}x$outer_h window's frame is at $outer_x,$outer_y, not at $area_x,$area_y"
close_with_alt_c "$main"
echo "PASS"
