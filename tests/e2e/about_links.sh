#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The About window's mail labels (Front and Back page) and the book's cover
# hand their addresses to the desktop's opener, xdg-open. With an opener that
# records its arguments each address arrives whole as its one argument; with
# one that fails, and with none at all, the About window just stays: no
# message, no other window.
source "$(dirname "$0")/screen.sh"

MAILTO=${PELMORA_MAILTO:?the mail address behind the labels}
BOOK_URL=${PELMORA_BOOK_URL:?the book page address}

mkdir -p "$workdir/recording" "$workdir/failing" "$workdir/none"
printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" >> "%s"\n' "$workdir/calls" > "$workdir/recording/xdg-open"
printf '#!/bin/sh\nexit 1\n' > "$workdir/failing/xdg-open"
chmod +x "$workdir/recording/xdg-open" "$workdir/failing/xdg-open"

start_display
targets=$(points about)
declare -A at
while read -r name x y; do
    at[$name]="$x $y"
done <<< "$targets"

# page key, control to click
clicks="
alt+f Label3
alt+b lblBackEmail
alt+p imgBook
"

for opener in recording failing none; do
    rm -f "$workdir/calls"
    # The opener's folder is the program's whole PATH, and no browser is named.
    PATH=$workdir/$opener BROWSER= DEFAULT_BROWSER= start_program
    main=$(wait_window "United States of America")
    xdotool windowactivate --sync "$main" key --clearmodifiers alt+a
    about=$(wait_window " About Pelmora")
    xdotool windowactivate --sync "$about"
    client_geometry "$about"
    while read -r page control; do
        [ -n "$page" ] || continue
        read -r x y <<< "${at[$control]}"
        xdotool key --clearmodifiers "$page" sleep 0.2 mousemove $((X + x)) $((Y + y)) click 1
    done <<< "$clicks"
    sleep 0.5
    expect_active "$about" "with the $opener opener, the About window"
    [ "$(program_windows)" = "$(printf '%s\n' "$main" "$about" | sort)" ] ||
        fail "with the $opener opener, other windows opened: $(program_windows | xargs)"
    if [ "$opener" = recording ]; then
        for _ in $(seq 20); do
            [ "$(wc -l < "$workdir/calls" 2>/dev/null)" = 6 ] && break
            sleep 0.1
        done
        [ "$(cat "$workdir/calls")" = "$(printf '1\n%s\n' "$MAILTO" "$MAILTO" "$BOOK_URL")" ] ||
            fail "the opener was called with: $(cat "$workdir/calls")"
    fi
    xdotool key --clearmodifiers alt+F4
    wait_no_window " About Pelmora"
    xdotool windowactivate --sync "$main" key --clearmodifiers alt+c
    wait_exit
    [ "$exit_status" = 0 ] || fail "with the $opener opener, exit status $exit_status"
done
echo "PASS"
