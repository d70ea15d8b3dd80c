#!/usr/bin/env bash
# On a Wayland desktop, with no X display and no platform chosen, the program
# runs natively through Qt's Wayland plugin: its main window comes up and
# answers over the accessibility bus, and pressing its Close button there ends
# it with status 0.
source "$(dirname "$0")/session.sh"

start_compositor
start_accessibility_bus
start_program
atspi window " United States of America - click on a state to view its information"

# Steps on the running program come here, over the accessibility bus
# (atspi window NAME, atspi press NAME).

atspi press Close
wait_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo "PASS"
