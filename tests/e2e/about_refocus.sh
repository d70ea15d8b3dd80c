#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The About window keeps the page it shows while another program has the
# focus and gives it back (as on coming back from the mail program that a
# click on the address opened). Opened anew, it shows its Front page.
source "$(dirname "$0")/screen.sh"

# about_hash: one checksum over the About window's client area as it shows now.
about_hash() {
    local w h
    sleep 0.3
    screenshot "$workdir/about.png"
    client_geometry "$about"
    read -r w h < <(xwininfo -id "$about" | sed -n 's/^ *Width: //p; s/^ *Height: //p' | paste -sd' ')
    boxes_hash "$workdir/about.png" "${w}x${h}+${X}+${Y}"
}

start_display
start_program
main=$(wait_window "United States of America")
xdotool windowactivate --sync "$main" key --clearmodifiers alt+a
about=$(wait_window " About Pelmora")
expect_active "$about" "the About window"
front=$(about_hash)

xdotool key --clearmodifiers alt+b
back=$(about_hash)
[ "$back" != "$front" ] || fail "Alt+B did not show the Back page"

xmessage -name other -title "Another program" "another program" &
pids+=($!)
other=$(wait_window "Another program")
xdotool windowactivate --sync "$other"
expect_active "$other" "the other program's window"
xdotool windowactivate --sync "$about"
expect_active "$about" "the About window, given back the focus,"
[ "$(about_hash)" = "$back" ] || fail "the About window left its Back page when the program got the focus back"

xdotool key --clearmodifiers alt+F4
wait_no_window " About Pelmora"
xdotool windowactivate --sync "$main" key --clearmodifiers alt+a
about=$(wait_window " About Pelmora")
expect_active "$about" "the About window opened again"
[ "$(about_hash)" = "$front" ] || fail "the About window opened again is not on its Front page"
xdotool key --clearmodifiers alt+F4
wait_no_window " About Pelmora"
close_with_alt_c "$main"
