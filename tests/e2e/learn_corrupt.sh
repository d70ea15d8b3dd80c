#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# A progress file that cannot be read: the learning window says so once, in
# a message box naming the file, keeps the file aside byte for byte, and
# writes a new one only at the first answer.
source "$(dirname "$0")/screen.sh"

private_dir data
export XDG_DATA_HOME=$data
folder=$data/pelmora
progress=$folder/progress.json
mkdir -p "$folder"
printf 'PK\003\004\000\377\376{"format": 1, "answers": [\n\200garbage' > "$progress"
cp "$progress" "$data/original"

start_display
start_accessibility_bus
start_program --learn=find --questions 1
learn=$(wait_window "Learn the States")
# The message box is a second window of the program, over the first.
for _ in $(seq "$tries"); do
    [ "$(program_windows | wc -l)" -ge 2 ] && break
    sleep 0.1
done
mapfile -t windows < <(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null)
[ ${#windows[@]} = 2 ] || fail "${#windows[@]} windows, not the learning window and a message box"
told=$(atspi alert)
grep -qF "$progress" <<< "$told" || fail "the message does not name $progress: $told"

# What the box says is done is done: the file is aside with its bytes, and
# no new one yet.
mapfile -t aside < <(find "$folder" -name 'progress.json.corrupt-*')
[ ${#aside[@]} = 1 ] || fail "set aside: ${aside[*]:-nothing}"
grep -qF "${aside[0]}" <<< "$told" || fail "the message does not name ${aside[0]}: $told"
cmp "$data/original" "${aside[0]}" || fail "the file set aside is not the file as it was"
[ ! -e "$progress" ] || fail "a progress file was written before any answer"

xdotool key Return # OK
for _ in $(seq "$tries"); do
    [ "$(program_windows | wc -l)" = 1 ] && break
    sleep 0.1
done
[ "$(program_windows)" = "$learn" ] || fail "the message box is still open"
sleep 0.5
[ ! -e "$progress" ] || fail "a progress file was written before any answer"

# The first answer begins the progress database.
store=$folder/pelmora.db
xdotool windowactivate --sync "$learn" key --clearmodifiers alt+n # Next before an answer: kept as missed
for _ in $(seq "$tries"); do
    [ -e "$store" ] && break
    sleep 0.1
done
kept=$(python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT group_concat(is_right) FROM answer").fetchone()[0])' "$store")
[ "$kept" = 0 ] || fail "the database does not hold one missed answer: $kept"
[ ! -e "$progress" ] || fail "a progress file was written"
cmp -s "$data/original" "${aside[0]}" || fail "the file set aside changed"
close_with_alt_c "$learn"
echo "PASS: told once, kept as ${aside[0]##*/}"
