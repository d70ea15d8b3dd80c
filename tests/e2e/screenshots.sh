#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures of the real program for the README: the main window and the facts
# window of California, and the main window again at device pixel ratio 2
# (main-window@2x.png), each cropped to the window with its frame; and the
# map's focus ring on Kansas at ratios 1 and 2 (focus-ring.png,
# focus-ring@2x.png), cropped to the middle of the map; as PNG
# files in the build's screenshots/ folder (scripts/screenshots.sh copies
# them into docs/screenshots/).
source "$(dirname "$0")/screen.sh"

out=${PELMORA_SCREENSHOTS:?folder for the screenshots}
mkdir -p "$out"

# Grabs a window with its frame into FILE once the pixel at X,Y of the
# picture shows COLOUR (the window is drawn by then).
grab() { # window, file, x, y, colour
    for _ in $(seq 30); do
        import -silent -frame -window "$1" "$2"
        [ "$(pixels "$2" "$3" "$4")" = "$5" ] && return 0
        sleep 0.1
    done
    fail "$2 shows $(pixels "$2" "$3" "$4") at $3,$4, not $5"
}
frame_extents() { # sets FL and FT, the frame's left and top widths
    IFS=', ' read -r FL _ FT _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
}

# Grabs the main window into FILE once California's purple shows beside its
# label, at the middle of the pixel's block at the scale.
main_picture() { # file
    main=$(wait_window "United States of America")
    xdotool windowactivate --sync "$main"
    xdotool mousemove 0 0
    state_seed California
    frame_extents "$main"
    grab "$main" "$1" $((FL + (2 + SX) * scale + scale / 2)) $((FT + (2 + SY + 8) * scale + scale / 2)) 800080
}

# The map with the keyboard on Kansas, its focus ring shown, cropped to the
# middle of the country; with the keyboard back on the buttons.
ring_picture() { # file
    map_origin "$main"
    xdotool key F6 type kan
    expect_ring Kansas
    convert "$workdir/ring.png" -crop $((300 * scale))x$((200 * scale))+$((MX + 222 * scale))+$((MY + 162 * scale)) \
        +repage "$1"
    xdotool key Escape
}

start_display
start_program
main_picture "$out/main-window.png"
ring_picture "$out/focus-ring.png"

map_origin "$main"
xdotool mousemove $((MX + SX)) $((MY + SY)) click 1 mousemove 0 0
facts=$(wait_window " Facts About California\$")
xdotool windowactivate --sync "$facts"
# Once the gradient is painted, the top-left client pixel is black.
frame_extents "$facts"
grab "$facts" "$out/facts-window.png" "$FL" "$FT" 000000
xdotool key --clearmodifiers alt+F4
wait_no_window " Facts About"

close_with_alt_c "$main"

# On a second, larger screen, with room for the main window at twice its
# size (the first screen's size stays as the pictures above were taken on).
start_display 1920x1200
scale=2
QT_SCALE_FACTOR=$scale start_program
main_picture "$out/main-window@2x.png"
ring_picture "$out/focus-ring@2x.png"
close_with_alt_c "$main"
echo "PASS: $(cd "$out" && ls -- *.png | xargs)"
