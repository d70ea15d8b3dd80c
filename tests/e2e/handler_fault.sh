#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# An exception raised in a state's click handler is reported in a message
# box with its text and the program goes on: a preloaded library makes the
# facts window's date formatting throw once (and logs the text of each box
# built); after the box is dismissed the next click shows the state's facts.
source "$(dirname "$0")/screen.sh"

SHIM=${PELMORA_FAULT_SHIM:?path to the fault library}
message="Date formatting failed (injected by the test)"
# A sanitizer build's runtime wants to be first among the preloaded
# libraries; the shim is preloaded before it, which is harmless here.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0

start_display
PELMORA_FAULT_DATE=$message PELMORA_FAULT_LOG=$workdir/boxes LD_PRELOAD=$SHIM start_program
main=$(wait_window "United States of America")
xdotool windowactivate --sync "$main"
map_origin "$main"
state_seed Alabama

xdotool mousemove $((MX + SX)) $((MY + SY)) click 1
box=$(wait_window '^pelmora$')
xdotool search --onlyvisible --name " Facts About" >/dev/null 2>&1 && fail "a facts window is open beside the message"
# The library logs the text of every message box built; this one is the only.
[ "$(cat "$workdir/boxes")" = "$message" ] || fail "the message box says: $(cat "$workdir/boxes")"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_no_window '^pelmora$'
[ "$(wc -l < "$workdir/boxes")" = 1 ] || fail "more than one message box"

xdotool windowactivate --sync "$main"
open_and_close_facts Alabama

close_with_alt_c "$main"
echo "PASS"
