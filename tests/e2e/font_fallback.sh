#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the layouts' faces and their usual look-alikes are all missing, the
# windows still open in whatever face the system falls back to, and nothing
# is said about fonts: the program runs with a private font configuration
# that knows one face only.
source "$(dirname "$0")/screen.sh"

face=$(fc-match -f '%{file}' 'DejaVu Sans:style=Book')
[ -f "$face" ] || fail "no DejaVu Sans to offer"
mkdir -p "$workdir/fonts" "$workdir/cache"
ln -s "$face" "$workdir/fonts/"
cat > "$workdir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$workdir/fonts</dir>
  <cachedir>$workdir/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$workdir/fonts.conf
[ "$(fc-list : family)" = "DejaVu Sans" ] || fail "the private configuration offers: $(fc-list : family | xargs)"

start_display
start_program 2>"$workdir/stderr"
main=$(wait_window "United States of America")
xdotool windowactivate --sync "$main"
map_origin "$main"
open_and_close_facts Texas
xdotool windowactivate --sync "$main" key --clearmodifiers alt+a
about=$(wait_window " About Pelmora")
xdotool windowactivate --sync "$about" key --clearmodifiers alt+b sleep 0.2 key alt+p sleep 0.2 key alt+F4
wait_no_window " About Pelmora"
close_with_alt_c "$main"
if grep -i 'font' "$workdir/stderr"; then
    fail "the program spoke of fonts"
fi
echo "PASS"
