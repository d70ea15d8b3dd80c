#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# A round of the learning window played with keys alone, as a learner who
# reads with a screen reader would: each question read from the control that
# has the keyboard, the state's name typed on the map and Enter, the result
# read from Next, and Enter again. Every answer is in the progress database
# at once, and a second start adds to it without changing what was there.
source "$(dirname "$0")/screen.sh"

private_dir data
export XDG_DATA_HOME=$data
progress=$data/pelmora/pelmora.db

# The answers that count, a line each, in the order stored.
stored() {
    python3 -c 'import sqlite3, sys
for row in sqlite3.connect(sys.argv[1]).execute(
        "SELECT id, time, item, is_right, given FROM answer WHERE reset IS NULL ORDER BY seq"):
    print(*row)' "$progress"
}
answers() { stored | wc -l; }

start_display
start_accessibility_bus
start_program --learn=find --questions 3
learn=$(wait_window "Learn the States")
xdotool windowactivate --sync "$learn"
for _ in 1 2 3; do
    answer_right
    xdotool key Return
done
# The round's end: the score, also said with the table that takes the keyboard.
score=$(atspi focused "$said")
[[ $score =~ ^3\ of\ 3\ right\ first\ time\ in\ [0-9]+\ s\.$ ]] || fail "the round ended with: $score"
# Read whole before searching: grep -q would close the pipe under the reader.
texts=$(atspi texts "Learn the States")
grep -qxF "label: $score" <<< "$texts" || fail "the window does not show '$score'"
[ "$(answers)" = 3 ] || fail "$(answers) answers kept, not 3"
stored > "$data/first"
close_with_alt_c "$learn"

# Started again, one question answered and the window closed at once.
start_program --learn=find --questions 3
learn=$(wait_window "Learn the States")
xdotool windowactivate --sync "$learn"
said=""
answer_right
xdotool key --clearmodifiers alt+F4
wait_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
[ "$(answers)" = 4 ] && [ "$(stored | head -3)" = "$(cat "$data/first")" ] ||
    fail "the second start did not keep the first three answers and add one"
echo "PASS: $score, then a fourth answer kept beside the first three"
