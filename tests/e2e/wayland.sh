#!/usr/bin/env bash
# On a Wayland desktop, with no X display and no platform chosen, the program
# runs natively through Qt's Wayland plugin: its main window comes up and
# answers over the accessibility bus, a state pressed there shows its facts,
# and pressing its Close button ends it with status 0.
source "$(dirname "$0")/session.sh"

start_compositor
start_accessibility_bus
start_program
atspi window " United States of America - click on a state to view its information"

# A state pressed through the map's action opens its facts window. With no
# input devices on the headless compositor nothing can close that window as
# a user would; Close, pressed behind it, ends its loop and the program's.
atspi press Texas
atspi window " Facts About Texas"

atspi press Close
wait_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo "PASS"
