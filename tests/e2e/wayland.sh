#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# On a Wayland desktop, with no X display and no platform chosen, the program
# runs natively through Qt's Wayland plugin: its main window comes up with
# the map drawn on it and answers over the accessibility bus, and a state
# pressed there shows its facts, behind which Close refuses to be pressed.
source "$(dirname "$0")/screen.sh"

# The compositor's whole output into a PNG file.
wayland_screenshot() {
    (cd "$workdir" && rm -f wayland-screenshot-*.png && weston-screenshooter) &&
        mv "$workdir"/wayland-screenshot-*.png "$1"
}

# colour_counts FILE: sets counts to the number of pixels of each colour in
# the file, by RRGGBB.
colour_counts() {
    local hex n
    declare -gA counts=()
    while read -r hex n; do
        counts[$hex]=$n
    done < <(convert "$1" -alpha off -format %c histogram:info:- |
        sed -n 's/^ *\([0-9]*\):.*#\([0-9A-F]\{6\}\).*/\2 \1/p')
}

start_compositor
start_accessibility_bus
start_program
atspi window " United States of America - click on a state to view its information"

# The map is drawn straight on the window's buffer, which here is the
# compositor's shared memory: every colour the layout gives a state shows
# over a good part of the screen. (Where the window lies is the
# compositor's business, so colours are counted, not looked up.)
layout_colours
mapfile -t colours < <(printf '%s\n' "${expected[@]}" | sort -u)
for _ in $(seq 30); do
    wayland_screenshot "$workdir/screen.png"
    colour_counts "$workdir/screen.png"
    missing=()
    for colour in "${colours[@]}"; do
        [ "${counts[$colour]:-0}" -ge 1000 ] || missing+=("#$colour on ${counts[$colour]:-0} pixels")
    done
    [ ${#missing[@]} -eq 0 ] && break
    sleep 0.1
done
[ ${#missing[@]} -eq 0 ] || fail "the map is not on the screen: ${missing[*]}"

# A state pressed through the map's action opens its facts window. Behind
# it, Close refuses a press and the program goes on. (With no input devices
# on the headless compositor nothing can close the facts window as a user
# would: the program is ended by its id, and the compositor outlives it.)
atspi press Texas
atspi window " Facts About Texas"
atspi refused Close
sleep 0.5
kill -0 "$program_pid" || fail "Close, pressed behind the facts window, ended the program"
atspi window " Facts About Texas"

kill "$program_pid"
wait_exit
[ "$exit_status" = $((128 + 15)) ] || fail "exit status $exit_status, not that of SIGTERM"
kill -0 "$compositor_pid" || fail "the compositor ended with the program"
echo "PASS"
