#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The map with a screen reader: Orca on the real accessibility bus, speaking
# into a silent stand-in for the speech server (fakespeechd.py) that writes
# down every utterance. F6 takes the keyboard into the map, K finds Kansas,
# and five arrows walk from it: each state is spoken as the keys reach it.
source "$(dirname "$0")/session.sh"

private_dir workdir
# Orca keeps its settings under the home folder: a private one, fresh.
export HOME=$workdir XDG_CONFIG_HOME=$workdir/config XDG_DATA_HOME=$workdir/data XDG_CACHE_HOME=$workdir/cache
start_display
start_screen_reader "$workdir"

start_program
main=$(wait_window "United States of America")
xdotool windowactivate --sync "$main"
# Keys go to the program once the window is active in it, which Orca tells
# by saying the button that has the keyboard, after the window's title: a
# key pressed sooner, as a slow start lets the window manager's answer come
# first, is lost.
expect_spoken "^Hide State Abbreviations push button"
grep -qE "United States of America.*frame" "$speech" || fail "Orca did not say the window's title"

# Orca hears every key the program gets before the program acts on it: each
# key waits for the state it leads to to be spoken, so none is held up
# behind Orca's speech.
xdotool key F6
expect_spoken "^Alabama push button"
xdotool key k
expect_spoken "^Kansas push button"
for step in Right:Missouri Right:Kentucky Up:Indiana Left:Illinois Down:Tennessee; do
    xdotool key "${step%%:*}"
    expect_spoken "^${step#*:} push button"
done
echo "Orca said: $(tr '\n' '|' < "$speech")"

xdotool key Escape
xdotool windowactivate --sync "$main" key --clearmodifiers alt+c
wait_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo "PASS"
