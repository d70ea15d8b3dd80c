#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as assistive technology sees it, over the real AT-SPI bus of a
# private D-Bus session: the main window's tree, a state pressed through the
# map's action opening its facts, which read as captioned values, the main
# window refusing every press while a facts window shows, and the About
# window's texts and mail link (with a recording opener).
source "$(dirname "$0")/session.sh"

MAILTO=${PELMORA_MAILTO:?the mail address behind the labels}
private_dir workdir
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s"\n' "$workdir/calls" > "$workdir/xdg-open"
chmod +x "$workdir/xdg-open"

start_display
start_accessibility_bus
PATH=$workdir:$PATH BROWSER= start_program
main=$(wait_window "United States of America")

tree=$(atspi tree)
echo "$tree"
for line in "frame ' United States of America" "push button 'About'" "push button 'Close'" \
            "image 'Map of the United States'" "push button 'Texas'" "push button 'Hide State Abbreviations'"; do
    grep -qF "$line" <<< "$tree" || fail "the main window's tree lacks $line"
done
[ "$(grep -c "^    push button" <<< "$tree")" = 50 ] || fail "the map does not hold fifty states"

# state, facts its window must read, in order
check_state() {
    local name=$1 pairs facts
    shift
    atspi press "$name"
    facts=$(wait_window " Facts About $name\$")
    pairs=$(atspi pairs " Facts About $name")
    echo "$pairs"
    [ "$(wc -l <<< "$pairs")" = 13 ] || fail "$name: $(wc -l <<< "$pairs") captioned values, not 13"
    for fact in "$@"; do
        grep -qxF "$fact" <<< "$pairs" || fail "$name: no '$fact'"
    done
    xdotool windowactivate --sync "$facts" key --clearmodifiers alt+F4
    wait_no_window " Facts About"
}
check_state Texas 'Nickname: "Lone Star State"' 'Capital: Austin' 'Entered Union Rank: 28'

# While a facts window shows, the main window takes no input from assistive
# technology either: Kansas, the switch, About and Close say they are not
# enabled (readers are told as the facts window opens and closes) and
# refuse a press. Nothing opens, the labels stay and the program goes on.
"$(dirname "$0")/atspi.py" watch "$program_pid" >"$workdir/enabled" &
pids+=($!)
watcher=$!
for _ in $(seq "$tries"); do
    grep -q watching "$workdir/enabled" && break
    sleep 0.1
done
atspi press Texas
facts=$(wait_window " Facts About Texas\$")
for name in Kansas "Hide State Abbreviations" About Close; do
    atspi refused "$name"
done
sleep 0.5
kill -0 "$program_pid" || fail "the program ended behind its facts window"
[ "$(xdotool search --onlyvisible --name " Facts About" | wc -l)" = 1 ] || fail "a press behind the facts window opened another"
! xdotool search --onlyvisible --name " About Pelmora" >/dev/null || fail "About opened behind the facts window"
grep -qF "push button 'Hide State Abbreviations'" <<< "$(atspi tree)" || fail "the switch was pressed behind the facts window"

# The facts window belongs to the main window (WM_TRANSIENT_FOR), so the
# window manager keeps the two together: minimising it minimises both, and
# bringing back the main window brings it back, active, with its minimise
# button as before.
[ "$(xprop -id "$facts" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')" = "$(printf '0x%x' "$main")" ] ||
    fail "the facts window is not transient for the main window: $(xprop -id "$facts" WM_TRANSIENT_FOR)"
xprop -id "$facts" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MINIMIZE || fail "the facts window cannot be minimised"
xdotool windowminimize --sync "$facts"
for _ in $(seq "$tries"); do
    xprop -id "$main" WM_STATE | grep -q Iconic && break
    sleep 0.1
done
xprop -id "$main" WM_STATE | grep -q Iconic || fail "minimising the facts window left the main window on the screen alone"
xdotool windowactivate "$main"
for _ in $(seq "$tries"); do
    [ "$(xdotool getactivewindow)" = "$facts" ] && break
    sleep 0.1
done
[ "$(xdotool getactivewindow)" = "$facts" ] || fail "bringing back the main window did not bring back the facts window"

xdotool windowactivate --sync "$facts" key --clearmodifiers alt+F4
wait_no_window " Facts About"
for _ in $(seq "$tries"); do
    grep -qx "enabled 1 Kansas" "$workdir/enabled" && break
    sleep 0.1
done
kill "$watcher"
grep -qx "enabled 0 Kansas" "$workdir/enabled" && grep -qx "enabled 1 Kansas" "$workdir/enabled" ||
    fail "readers were not told that Kansas was disabled and enabled again: $(cat "$workdir/enabled")"
check_state "Rhode Island" 'Nickname: "Little Rhody; Ocean State"' 'Total Area: 1231 square miles' \
    'Capital: Providence' 'Entered Union Rank: 13'
check_state Delaware 'Capital: Dover' 'Entered Union Rank: 1'

atspi press About
about=$(wait_window " About Pelmora")
texts=$(atspi texts " About Pelmora (whodunnit)")
echo "$texts"
for line in "page tab: Front" "page tab: Back" "page tab: Publications" "link: info@example.com"; do
    grep -qxF "$line" <<< "$texts" || fail "the About window lacks $line"
done
atspi press Publications
atspi press info@example.com
for _ in $(seq 50); do
    [ -s "$workdir/calls" ] && break
    sleep 0.1
done
[ "$(cat "$workdir/calls" 2>/dev/null)" = "$MAILTO" ] || fail "the opener was called with: $(cat "$workdir/calls" 2>/dev/null)"
xdotool windowactivate --sync "$about" key --clearmodifiers alt+F4
wait_no_window " About Pelmora"

atspi press Close
wait_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo "PASS"
