#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures of the learning window for the README, each of the window with
# its frame: a find question (learn-question.png: Nebraska, which a progress
# file with one old miss of it puts first), the result of a wrong answer
# (learn-result.png: Kansas given, Nebraska shown), and the end of the round
# with its table (learn-end.png); and the progress page of a month's
# answers (learn-progress.png), with its chart alone beside it
# (learn-chart.png); as PNG files in the build's screenshots/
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
expect_state_colour() { # key, RRGGBB (or several, RRGGBB|RRGGBB)
    local seen=""
    state_seed "$1"
    for _ in $(seq 30); do
        screenshot "$workdir/map.png"
        seen=$(pixels "$workdir/map.png" $((MX + SX)) $((MY + SY)))
        [[ $seen =~ ^($2)$ ]] && return 0
        sleep 0.1
    done
    fail "$1 is not $2 on the map, but $seen"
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
expect_state_colour Nebraska C8C8C8
grab_settled "$learn" "$out/learn-question.png"

# Pressed as a reader presses it: the map's keys go to no state by name
# while it asks where one is.
atspi press Kansas
said=$(atspi focused "$said")
[[ $said == "Not Kansas: "* ]] || fail "Kansas for Nebraska gave: $said"
expect_state_colour Kansas "D55E00|000000" # vermilion, hatched
grab_settled "$learn" "$out/learn-result.png"

# The rest right, Nebraska again among them (as such), to the round's end.
xdotool key Return
again=""
while said=$(atspi focused "$said") && [[ $said =~ ^(Again:\ )?Find\ (.+)\ on\ the\ map\.$ ]]; do
    [ -n "${BASH_REMATCH[1]}" ] && again=${BASH_REMATCH[2]}
    atspi press "${BASH_REMATCH[2]}"
    said=$(atspi focused "$said")
    xdotool key Return
done
[ "$again" = Nebraska ] || fail "Nebraska was not asked again as such"
[[ $said =~ ^2\ of\ 3\ right\ first\ time\ in ]] || fail "the round ended with: $said"
grab_settled "$learn" "$out/learn-end.png"

close_with_alt_c "$learn"

# A month of finding states (by their keys), as a progress file of earlier
# versions for the window to take in: a third of the states left new, the rest from
# just started to mastered, answered over the last thirty days up to today,
# some wrong first.
python3 - "$data/pelmora/progress.json" <<'EOF'
import datetime, json, sys, uuid
states = ["Washington", "Oregon", "California", "Nevada", "Idaho", "Montana", "Wyoming", "Utah", "Arizona",
          "Colorado", "NewMexico", "Texas", "Oklahoma", "Kansas", "Nebraska", "SouthDakota", "NorthDakota",
          "Minnesota", "Iowa", "Missouri", "Illinois", "Wisconsin", "Michigan", "Ohio", "Kentucky", "Tennessee",
          "Georgia", "Florida", "Virginia", "NewYork", "Pennsylvania", "Maine", "Alaska", "Hawaii"]
now = datetime.datetime.now(datetime.timezone.utc)
answers = []
for i, state in enumerate(states):
    rights = i % 5
    given = [False] * (i % 3 == 0 or rights == 0) + [True] * rights
    for j, right in enumerate(given):
        days = max(0, 29 - i % 7 - j * 6)
        time = now - datetime.timedelta(days=days, minutes=i + j)
        answers.append({"id": "{%s}" % uuid.uuid4(), "time": time.strftime("%Y-%m-%dT%H:%M:%S.000Z"),
                        "item": state + " find", "right": right, "given": state if right else "Kansas"})
answers.sort(key=lambda a: a["time"])
json.dump({"format": 1, "answers": answers}, open(sys.argv[1], "w"), indent=0)
EOF
rm -f "$data/pelmora/pelmora.db" "$data/pelmora/pelmora.db-wal" "$data/pelmora/pelmora.db-shm"
start_program --learn=progress
learn=$(wait_window "Learn the States")
xdotool windowactivate --sync "$learn"
xdotool mousemove 0 0
map_origin "$learn"
MAP_SIZE=$PROGRESS_MAP
expect_state_colour Hawaii 26818E
grab_settled "$learn" "$out/learn-progress.png"
# The chart alone, cut from the window's client area.
import -silent -window "$learn" "$workdir/client.png"
convert "$workdir/client.png" -crop 792x184+10+458 +repage "$out/learn-chart.png"

close_with_alt_c "$learn"
echo "PASS: $(cd "$out" && ls -- learn-*.png | xargs)"
