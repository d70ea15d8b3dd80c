# Shared by the end-to-end tests: a private X server with a small window
# manager, the program under test, and clean-up of every process started,
# by its id, however the test ends.
set -euo pipefail

PELMORA=${PELMORA:?path to the pelmora binary}
pids=()
# Waits return as soon as their condition holds; the bound only matters on a
# loaded machine or in the sanitizer build, where everything starts slower.
tries=300 # of 0.1 s

# The processes a process started, and theirs, deepest first.
descendants() {
    local child
    for child in $(pgrep -P "$1"); do
        descendants "$child"
        echo "$child"
    done
}

cleanup() {
    local all=() pid
    # What a started process started in turn (a bus's services) goes too.
    for pid in "${pids[@]}"; do
        all+=($(descendants "$pid") "$pid")
    done
    for pid in "${all[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_display() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    pids+=($!)
    read -r -t 30 display <"$fifo" || fail "Xvfb did not start"
    rm -f "$fifo"
    export DISPLAY=":$display"
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    # The window manager is up once it owns the screen's selection.
    for _ in $(seq "$tries"); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "the window manager did not start"
}

# A private D-Bus session bus; the accessibility bus and its registry start
# on it when the program first asks for them, and end with it.
start_session_bus() {
    local info
    info=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1) || fail "no D-Bus session bus"
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<< "$info")
    export DBUS_SESSION_BUS_ADDRESS
    pids+=("$(sed -n 2p <<< "$info")")
}

start_program() {
    "$PELMORA" "$@" &
    program_pid=$!
    pids+=($program_pid)
}

# Waits for a window whose title matches, and prints its id.
wait_window() {
    local title=$1 id
    for _ in $(seq "$tries"); do
        id=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window titled '$title'"
}

# Sets X and Y to the screen position of a window's client area.
# (xwininfo, because xdotool's geometry is off under a reparenting manager.)
client_origin() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<< "$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<< "$info")
}

# Waits until no visible window's title matches.
wait_no_window() {
    local title=$1
    for _ in $(seq "$tries"); do
        xdotool search --onlyvisible --name "$title" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "a window titled '$title' is still there"
}

# Waits for the program to end; its exit status is left in exit_status.
# (Not in a subshell: only this shell can wait for its child.)
wait_exit() {
    for _ in $(seq "$tries"); do
        if ! kill -0 "$program_pid" 2>/dev/null || [ "$(ps -o stat= -p "$program_pid")" = Z ]; then
            exit_status=0
            wait "$program_pid" || exit_status=$?
            return 0
        fi
        sleep 0.1
    done
    fail "the program did not end"
}
