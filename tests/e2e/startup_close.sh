#!/usr/bin/env bash
# The program starts with its main window and Alt+C ends it with status 0.
source "$(dirname "$0")/session.sh"

start_display
start_program
main=$(wait_window "United States of America")

title=$(xdotool getwindowname "$main")
[ "$title" = " United States of America - click on a state to view its information" ] ||
    fail "caption is '$title'"

xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers alt+c
wait_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo "PASS"
