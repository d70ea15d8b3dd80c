#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures of the learning window for the README, each of the window with
# its frame: a find question (learn-question.png: Nebraska, which a progress
# file with one old miss of it puts first), the result of a wrong answer
# (learn-result.png: Kansas given, Nebraska shown), and the end of the round
# with its table (learn-end.png); as PNG files in the build's screenshots/
# folder (scripts/screenshots.sh copies them into docs/screenshots/).
source "$(dirname "$0")/screen.sh"

out=${PELMORA_SCREENSHOTS:?folder for the screenshots}
mkdir -p "$out"

private_dir data
export XDG_DATA_HOME=$data
mkdir -p "$data/pelmora"
cat > "$data/pelmora/progress.json" <<'EOF'
{"format": 1, "answers": [
{"id": "{6d1c0a52-3f0e-4a55-9c1e-0b7e4e1d2a01}", "time": "2020-01-01T09:00:00.000Z", "item": "Nebraska find", "right": false, "given": "Kansas"}
]}
EOF

# Grabs a window with its frame into FILE once two grabs a tenth of a second
# apart agree: the window has finished painting what it was told to.
grab_settled() { # window, file
    local before="" now
    for _ in $(seq 30); do
        import -silent -frame -window "$1" "$2"
        now=$(convert "$2" rgb:- | md5sum)
        [ "$now" = "$before" ] && return 0
        before=$now
        sleep 0.1
    done
    fail "$2 did not settle"
}

# Waits until the map at the first seed of the state with that key shows the colour.
expect_state_colour() { # key, RRGGBB
    state_seed "$1"
    for _ in $(seq 30); do
        screenshot "$workdir/map.png"
        [ "$(pixels "$workdir/map.png" $((MX + SX)) $((MY + SY)))" = "$2" ] && return 0
        sleep 0.1
    done
    fail "$1 is not $2 on the map"
}

start_display
start_accessibility_bus
start_program --learn=find --questions 3
learn=$(wait_window "Learn the States")
xdotool windowactivate --sync "$learn"
xdotool mousemove 0 0
map_origin "$learn"

said=$(atspi focused)
[ "$said" = "Find Nebraska on the map." ] || fail "the first question is '$said', not Nebraska's"
expect_state_colour Nebraska C0C0C0
grab_settled "$learn" "$out/learn-question.png"

type_on_map Kansas
xdotool key Return
said=$(atspi focused "$said")
[[ $said == "Not Kansas: "* ]] || fail "Kansas for Nebraska gave: $said"
expect_state_colour Kansas FF0000
grab_settled "$learn" "$out/learn-result.png"

# The rest right, Nebraska again among them, to the round's end.
xdotool key Return
while said=$(atspi focused "$said") && [[ $said =~ ^Find\ (.+)\ on\ the\ map\.$ ]]; do
    type_on_map "${BASH_REMATCH[1]}"
    xdotool key Return
    said=$(atspi focused "$said")
    xdotool key Return
done
[[ $said =~ ^3\ of\ 4\ right\ in ]] || fail "the round ended with: $said"
grab_settled "$learn" "$out/learn-end.png"

close_with_alt_c "$learn"
echo "PASS: $(cd "$out" && ls -- learn-*.png | xargs)"
