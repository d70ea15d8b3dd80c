#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up and memory benchmark: builds the program and a minimal Qt Widgets
# peer (a window of the main window's size with one button) into
# build-bench/, then, in one private Xvfb with openbox, starts the main
# window, the learning window (pelmora --learn, on an empty progress folder,
# and again over 100,000 answers) and the peer RUNS times each (default 21,
# in turn) and measures
#   - the time from process start to its first frame: a Qt plugin loaded from
#     outside into both (bench/startup) stamps the end of the first paint
#     cycle; the time is taken against the clock read just before the start;
#   - peak resident memory (VmHWM), read one second after that frame, just
#     before the program is ended.
# Prints the medians, the ratio of the main window to the peer, that of the
# learning window to the main window, and that of the learning window over
# 100,000 answers to it over none.
#   scripts/bench.sh [RUNS [FOLDER]]
# A FOLDER other than build-bench is taken as it is configured (it needs
# PELMORA_BENCH=ON), for a quick comparison in a tree already built.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21} # the machine's spread needs about 20 to settle a median
build=${2:-build-bench} # the bench preset's tree

scripts/deps.sh bench # Xvfb, openbox and the X tools
if [ "$build" = build-bench ]; then
    # Figures are taken from a Release build (the bench preset): a tree
    # configured otherwise is configured again.
    grep -qs '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt" || cmake --preset bench
    cmake --build --preset bench --target pelmora pelmora-learn startup_peer first_frame_stamp
else
    cmake --build "$build" --target pelmora pelmora-learn startup_peer first_frame_stamp
fi

export PELMORA=$PWD/$build/pelmora
source tests/e2e/session.sh
start_display
export QT_PLUGIN_PATH=$PWD/$build/bench/startup/plugins
export QT_QPA_GENERIC_PLUGINS=firstframestamp
# The learning window reads the progress of no learner of this machine, and
# again a long history: 100,000 answers, taken in from an older progress
# file by a first start that is not measured.
private_dir data
export XDG_DATA_HOME=$data
private_dir history
mkdir -p "$history/pelmora"
python3 - "$history/pelmora/progress.json" <<'EOF'
import datetime, json, sys, uuid
facets = ["nickname", "motto", "flower", "bird", "tree", "song"]
states = ["Alabama", "Alaska", "Arizona", "Arkansas", "California", "Colorado", "Connecticut", "Delaware",
          "Florida", "Georgia", "Hawaii", "Idaho", "Illinois", "Indiana", "Iowa", "Kansas", "Kentucky"]
start = datetime.datetime(2026, 1, 1, tzinfo=datetime.timezone.utc)
answers = [{"id": str(uuid.UUID(int=n + 1)),
            "time": (start + datetime.timedelta(seconds=7 * n)).strftime("%Y-%m-%dT%H:%M:%S.000Z"),
            "item": "%s symbols %s" % (states[n % len(states)], facets[n // len(states) % len(facets)]),
            "right": n % 4 != 0, "given": "" if n % 4 else "Idaho"} for n in range(100000)]
json.dump({"format": 1, "answers": answers}, open(sys.argv[1], "w"))
EOF

# One run of a program (its command line): sets result to
# "<milliseconds to first frame> <peak KiB>".
# (Not in a subshell, so that session.sh's clean-up sees the process.)
# Its stderr comes through a fifo that is read without polling, so the
# script costs the program no processor time while it starts.
measure() {
    local fifo fd start line stamp="" pid hwm
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    start=${EPOCHREALTIME//[!0-9]/}
    "$@" 2>"$fifo" &
    pid=$!
    pids+=("$pid")
    exec {fd}<"$fifo"
    rm -f "$fifo"
    while read -r -t 30 -u "$fd" line; do
        [[ $line == "first-frame "* ]] && { stamp=${line#first-frame }; break; }
    done
    [ -n "$stamp" ] || fail "$1 showed no frame"
    sleep 1
    hwm=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    exec {fd}<&-
    forget_pid "$pid"
    result="$(( (stamp - start) / 1000 )).$(( (stamp - start) / 100 % 10 )) $hwm"
}

# Drops an ended process from session.sh's clean-up list.
forget_pid() {
    local keep=() p
    for p in "${pids[@]}"; do
        [ "$p" = "$1" ] || keep+=("$p")
    done
    pids=("${keep[@]}")
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

XDG_DATA_HOME=$history measure "$PELMORA" --learn # takes the history in
[ -e "$history/pelmora/pelmora.db" ] || fail "the history was not taken in"

ours=() learn=() long=() peer=()
for i in $(seq "$runs"); do
    measure "$PELMORA"
    ours+=("$result")
    measure "$PELMORA" --learn
    learn+=("$result")
    XDG_DATA_HOME=$history measure "$PELMORA" --learn
    long+=("$result")
    measure "$PWD/$build/bench/startup/startup_peer"
    peer+=("$result")
    echo "run $i: ours ${ours[-1]}, learning window ${learn[-1]}, with 100,000 answers ${long[-1]}," \
        "peer ${peer[-1]}  (ms to first frame, peak KiB)"
done

median_of() { printf '%s\n' "${@:2}" | cut -d' ' -f"$1" | median; }
ours_ms=$(median_of 1 "${ours[@]}") peer_ms=$(median_of 1 "${peer[@]}")
ours_kb=$(median_of 2 "${ours[@]}") peer_kb=$(median_of 2 "${peer[@]}")
learn_ms=$(median_of 1 "${learn[@]}") learn_kb=$(median_of 2 "${learn[@]}")
long_ms=$(median_of 1 "${long[@]}") long_kb=$(median_of 2 "${long[@]}")
echo
echo "medians over $runs runs ($(nproc) cores, Xvfb + openbox):"
awk -v om="$ours_ms" -v pm="$peer_ms" -v ok="$ours_kb" -v pk="$peer_kb" -v lm="$learn_ms" -v lk="$learn_kb" \
    -v hm="$long_ms" -v hk="$long_kb" 'BEGIN {
    printf "  first frame:  ours %.1f ms, peer %.1f ms, ratio %.2f\n", om, pm, om / pm
    printf "  peak memory:  ours %.1f MiB, peer %.1f MiB, ratio %.2f\n", ok / 1024, pk / 1024, ok / pk
    printf "  learning window: first frame %.1f ms, %.2f of ours; peak memory %.1f MiB, %.2f of ours\n",
        lm, lm / om, lk / 1024, lk / ok
    printf "  with 100,000 answers: first frame %.1f ms, %.2f of none; peak memory %.1f MiB, %.2f of none\n",
        hm, hm / lm, hk / 1024, hk / lk
}'
