#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The learning window with a screen reader: Orca on the real accessibility
# bus, speaking into a silent stand-in for the speech server (fakespeechd.py)
# that writes down every utterance. A round of one capitals question: the
# question is spoken as it appears, with the choice that has the keyboard,
# and the result as soon as 1 answers it, with Next.
source "$(dirname "$0")/session.sh"

private_dir workdir
# Orca keeps its settings under the home folder, and the program its progress
# under the data folder: private ones, fresh.
export HOME=$workdir XDG_CONFIG_HOME=$workdir/config XDG_DATA_HOME=$workdir/data XDG_CACHE_HOME=$workdir/cache
start_display
start_screen_reader "$workdir"
start=$mark

# Either way a capitals question is asked, by the state or by its capital.
start_program --learn=capitals --questions 1
learn=$(wait_window "Learn the States")
xdotool windowactivate --sync "$learn"
expect_spoken "(What is the capital of [A-Z][A-Za-z. ]+|[A-Z][A-Za-z. ]+ is the capital of which state)\?"
# The first choice answers, right or not; the result is said with Next, in
# one utterance or just after it.
xdotool key 1
asked=$mark
expect_spoken "(Right|Not [^:]+): [A-Z][A-Za-z. ]+ is the capital of [A-Z][A-Za-z. ]+\.$"
tail -n +$((asked + 1)) "$speech" | grep -q "^Next push button" || fail "Orca did not say Next with the result"
echo "Orca said: $(tail -n +$((start + 1)) "$speech" | tr '\n' '|')"

xdotool windowactivate --sync "$learn" key --clearmodifiers alt+c
wait_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo "PASS"
