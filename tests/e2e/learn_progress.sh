#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The progress page after a round played with keys alone: the two states
# answered right show the colour of "learning" on the map, every other state
# the pale grey of new. Then Orca is started: as the keyboard reaches an
# answered state on the map it says its level and when it is next due, and
# on the chart, today's answers. (Orca starts after the round, as it can
# hold up an Alt key it hears for longer than a test waits.)
source "$(dirname "$0")/screen.sh"

private_dir data
# Orca keeps its settings under the home folder, the program its progress
# under the data folder: private ones, fresh.
export HOME=$data XDG_CONFIG_HOME=$data/config XDG_DATA_HOME=$data/data XDG_CACHE_HOME=$data/cache
start_display
start_accessibility_bus

start_program --learn=find --questions 2
learn=$(wait_window "Learn the States")
xdotool windowactivate --sync "$learn"
states=()
for _ in 1 2; do
    answer_right
    states+=("$answered")
    xdotool key Return
done
# The round's end, then the start page (the kind just played takes the
# keyboard), then the progress page, by Alt keys.
atspi focused "$said" > /dev/null
xdotool key --clearmodifiers alt+r
atspi focus "Find on the map"
xdotool key --clearmodifiers alt+p

# Each state's seed points show its level's colour; the labels are written
# over some, so a state passes with one seed in its colour and none in
# another level's. They are read with the keyboard on the chart: on the map,
# the ring inside the edge of the state it is on can cover a small state's
# only seed (New Jersey's lies two pixels in).
xdotool key Tab
declare -A key_of level_of
while read -r key name; do key_of[$name]=$key; done < <(points names)
for state in "${states[@]}"; do level_of[${key_of[$state]:?no key for $state}]=65CA5D; done
palette=" F2F2F2 FDE725 65CA5D 30B17D 209A8A 26818E "
map_origin "$learn"
# The page draws the map smaller, so that a small state's seed can fall on
# a line or a label: each seed is read with four pixels around it, which
# may lie in a neighbour and so count only for the state's own colour.
# shellcheck disable=SC2086 # two words
list=$(points seeds $PROGRESS_MAP)
seeds=()
at=()
while read -r key x y; do
    for d in "0 0" "3 0" "-3 0" "0 3" "0 -3"; do
        read -r dx dy <<< "$d"
        seeds+=("$key $((x + dx)) $((y + dy))")
        at+=($((MX + x + dx)) $((MY + y + dy)))
    done
done <<< "$list"
for _ in $(seq 30); do
    screenshot "$data/progress.png"
    mapfile -t found < <(pixels "$data/progress.png" "${at[@]}")
    declare -A matched=() wrong=()
    for i in "${!seeds[@]}"; do
        read -r key x y <<< "${seeds[$i]}"
        want=${level_of[$key]:-F2F2F2}
        if [ "${found[$i]^^}" = "$want" ]; then
            matched[$key]=1
        elif [ $((i % 5)) = 0 ] && [[ $palette == *" ${found[$i]^^} "* ]]; then
            wrong[$key]="$key at $x,$y is ${found[$i]}, not $want"
        fi
    done
    unmatched=()
    for key in "${key_of[@]}"; do [ -n "${matched[$key]:-}" ] || unmatched+=("$key"); done
    [ ${#wrong[@]} -eq 0 ] && [ ${#unmatched[@]} -eq 0 ] && break
    sleep 0.2
done
[ ${#wrong[@]} -eq 0 ] || fail "$(printf '%s\n' "${wrong[@]}")"
[ ${#unmatched[@]} -eq 0 ] || fail "no seed in its level's colour: ${unmatched[*]}"

# The keyboard back on the map, round the tab order, on no state (the
# start page took the keys off the round's last answer): typing takes it to
# a state answered, whose level Orca says.
map="Map of the United States"
for _ in $(seq 6); do
    xdotool key Tab
    "$(dirname "$0")/atspi.py" focus "$program_pid" "$map" 1 2>/dev/null && break
done
atspi focus "$map" 1
start_screen_reader "$data"
type_on_map "${states[0]}"
expect_spoken "^${states[0]}: finding learning, next in 3 days"
# Tab takes the keyboard to the chart, at today, the last row of its table:
# the day and its two answers.
xdotool key Tab
expect_spoken "^Right: 2, Wrong: 0"
echo "Orca said: $(tail -n +$((mark > 3 ? mark - 3 : 1)) "$speech" | tr '\n' '|')"

close_with_alt_c "$learn"
echo "PASS: ${states[*]} learning, the other states new; Orca told ${states[0]}'s level and today's answers"
