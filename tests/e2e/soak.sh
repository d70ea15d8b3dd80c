#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Soak: thousands of random presses on the map (any button, Shift/Ctrl/Alt,
# some double-clicks). Every press inside a state's click rectangle must open
# exactly that state's facts window, which is closed again (Alt+F4 or the
# title-bar close button, some after a stray Escape, which must not matter);
# no other press may open anything. At the end the program still answers, has
# as many windows as at the start, its resident memory has not crept up, and
# Alt+C ends it with status 0.
#
# PELMORA_SOAK_PRESSES sets the number of presses (default 2000, or 300 in a
# sanitizer build, recognised by ASAN_OPTIONS, where each facts window is
# many times slower); PELMORA_SOAK_SEED replays a run.
#
# Every wait is bounded and fails with a message. Presses go out one at a
# time (see the main loop), and once a facts window has closed the next one
# waits until the window manager has made the main window active again.
source "$(dirname "$0")/screen.sh"

if [ -n "${ASAN_OPTIONS:-}" ]; then
    presses=${PELMORA_SOAK_PRESSES:-300}
else
    presses=${PELMORA_SOAK_PRESSES:-2000}
fi
seed=${PELMORA_SOAK_SEED:-$(($(date +%s%N) % 2147483647))}
echo "soak: $presses presses, seed $seed (PELMORA_SOAK_SEED=$seed replays it)"
RANDOM=$seed

# The window manager keeps Alt with a lone button for itself (move, resize,
# lower), so Alt only goes with Shift or Ctrl; none of these is a key chord.
modifier_sets=("" "" "" "" "" shift ctrl shift+ctrl ctrl+alt shift+alt)
# The map control sits at 2,2 in the main window's client area, 800x507.
map_w=800 map_h=507

# Sets rss to the program's resident memory in KiB. From statm, which is
# read in one go: status is read a line at a time, each read regenerating the
# file at an offset that shifts whenever an earlier line changes length.
page_kib=$(($(getconf PAGESIZE) / 1024))
read_rss() {
    local resident
    read -r _ resident _ <"/proc/$program_pid/statm" || fail "the program has ended"
    rss=$((resident * page_kib))
}

start_display
start_program
main=$(wait_window "United States of America")
xdotool windowactivate --sync "$main"
map_origin "$main"

# The window manager's list of managed windows and its active window tell
# when a facts window comes and goes, without polling; it prints both first.
fifo=$workdir/clients
mkfifo "$fifo"
# (Its complaint when the display goes away at the end is no news.)
xprop -root -spy _NET_CLIENT_LIST _NET_ACTIVE_WINDOW >"$fifo" 2>/dev/null &
pids+=($!)
exec 5<"$fifo"
rm -f "$fifo"

clients=() active=""
# next_clients COUNT: reads the list until it holds COUNT windows and, once
# back to the main window alone, until that one is active again.
next_clients() {
    local line
    while read -r -t 30 line <&5; do
        case $line in
        _NET_ACTIVE_WINDOW*"# "*) printf -v active '%d' "${line##*# }" ;;
        _NET_CLIENT_LIST*)
            IFS=', ' read -ra clients <<<"${line#*# }"
            [ "${#clients[@]}" -gt 2 ] && fail "more than one window over the main window: ${clients[*]}"
            ;;
        esac
        [ "${#clients[@]}" = "$1" ] && { [ "$1" != 1 ] || [ "$active" = "$main" ]; } && return 0
    done
    local w
    for w in "${clients[@]}"; do
        xprop -id "$w" WM_NAME >&2 || true
    done
    fail "the window manager did not list $1 window(s) in time (active: $active)"
}
next_clients 1
printf -v first '%d' "${clients[0]}"
[ "$first" = "$main" ] || fail "the main window is not the one managed window"

windows_before=$(xdotool search --pid "$program_pid" | wc -l)
toplevels_before=$(xwininfo -root -children | grep -c '^ *0x')
read_rss
rss_start=$rss

# The press plan, and from the program's own table the state each press hits.
xs=() ys=() args=()
for ((i = 0; i < presses; i++)); do
    xs+=($((RANDOM % map_w)))
    ys+=($((RANDOM % map_h)))
    args+=("${xs[i]}" "${ys[i]}")
done
list=$(points hit "${args[@]}")
mapfile -t hits <<< "$list"
[ "${#hits[@]}" = "$presses" ] || fail "no hit test for every press"

close_x="" close_y="" frame=()
# The facts window is centred on the desktop, so its frame and close button
# stay put; they are taken from the first one.
find_frame() {
    local info cx cy cw ch left right top bottom
    info=$(xwininfo -id "$1")
    cx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    cy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    cw=$(sed -n 's/^ *Width: *//p' <<<"$info")
    ch=$(sed -n 's/^ *Height: *//p' <<<"$info")
    IFS=', ' read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
    close_x=$((cx + cw + right - 12)) close_y=$((cy - top / 2))
    # The frame's band, a few pixels wider on both sides: outer, then client.
    frame=($((cx - left - 3)) $((cy - top - 3)) $((cx + cw + right + 3)) $((cy + ch + bottom + 3))
        $((cx + 3)) $((cy + 3)) $((cx + cw - 3)) $((cy + ch - 3)))
}

# The second press of a double-click that opens a window may land on that
# window. On its client area that is fair game; on its frame the window
# manager would act (a menu, lowering), so such double-clicks, and all of
# them until the frame is known, are sent as single presses.
on_facts_frame() {
    [ ${#frame[@]} -gt 0 ] || return 0
    (($1 >= frame[0] && $1 <= frame[2] && $2 >= frame[1] && $2 <= frame[3])) || return 1
    ! (($1 >= frame[4] && $1 <= frame[6] && $2 >= frame[5] && $2 <= frame[7]))
}

opened=0 by_key=0 by_button=0 by_escape=0 doubles=0 samples=()
# expect_facts KEY: the facts window of that state is open; closes it in one
# of the ways a user would and waits until only the main window is left.
expect_facts() {
    local title facts name
    facts_title "$1"
    next_clients 2
    printf -v facts '%d' "${clients[0]}"
    [ "$facts" = "$main" ] && printf -v facts '%d' "${clients[1]}"
    [ -n "$close_x" ] || find_frame "$facts"
    # Activating first also raises it, should a middle press have lowered it.
    # Escape does not close it (the window has no Cancel button); sent only
    # before a click, so that a window it did close could not turn the
    # Alt+F4 meant for it into one for the main window.
    local close=(windowactivate --sync "$facts")
    case $((RANDOM % 3)) in
    0)
        close+=(key --clearmodifiers alt+F4)
        by_key=$((by_key + 1))
        ;;
    1)
        close+=(key Escape mousemove "$close_x" "$close_y" click --delay 0 1)
        by_escape=$((by_escape + 1))
        ;;
    *)
        close+=(mousemove "$close_x" "$close_y" click --delay 0 1)
        by_button=$((by_button + 1))
        ;;
    esac
    # Bounded: activating a window the manager will not focus waits forever.
    name=$(timeout 20 xdotool getwindowname "$facts" "${close[@]}") || fail "closing '$title' did not finish"
    next_clients 1
    [ "$name" = "$title" ] || fail "a press for $1 opened '$name'"
    opened=$((opened + 1))
}

# One press per xdotool run, never several in one: the window manager holds
# every press on a window until it has passed it on, and presses sent within
# a millisecond of each other were now and then lost on that way, never
# reaching the program.
started=$(date +%s%N)
for ((i = 0; i < presses; i++)); do
    mods=${modifier_sets[RANDOM % ${#modifier_sets[@]}]}
    button=$((RANDOM % 3 + 1))
    sx=$((MX + xs[i])) sy=$((MY + ys[i]))
    press=(mousemove "$sx" "$sy")
    [ -n "$mods" ] && press+=(keydown "$mods")
    if ((RANDOM % 8 == 0)) && { [ "${hits[i]}" = - ] || ! on_facts_frame "$sx" "$sy"; }; then
        press+=(click --repeat 2 --delay 40 "$button")
        doubles=$((doubles + 1))
    else
        press+=(click --delay 0 "$button")
    fi
    [ -n "$mods" ] && press+=(keyup "$mods")
    xdotool "${press[@]}"
    if [ "${hits[i]}" != - ]; then
        expect_facts "${hits[i]}"
        read_rss
        samples+=("$((i + 1)) $rss")
    fi
done
elapsed_ms=$((($(date +%s%N) - started) / 1000000))

# Still answering: a press on Texas opens its facts, Alt+F4 closes them.
state_seed Texas
xdotool mousemove $((MX + SX)) $((MY + SY)) click --delay 0 1
expect_facts Texas
read_rss
rss_end=$rss
# A closed window is destroyed a moment later (later still in a sanitizer
# build): give the count a bounded while to settle.
for _ in $(seq 100); do
    windows_after=$(xdotool search --pid "$program_pid" | wc -l)
    [ "$windows_after" = "$windows_before" ] && break
    sleep 0.1
done
toplevels_after=$(xwininfo -root -children | grep -c '^ *0x')

# Mean resident memory over the samples taken within the first and the last
# hundred presses.
read -r rss_first rss_last < <(printf '%s\n' "${samples[@]}" | awk -v n="$presses" '
    $1 <= 100 { a += $2; na++ }
    $1 > n - 100 { b += $2; nb++ }
    END { printf "%d %d\n", na ? a / na : 0, nb ? b / nb : 0 }')
growth=$((rss_last - rss_first))

echo "soak: $presses presses ($doubles double) in $((elapsed_ms / 1000)).$((elapsed_ms % 1000 / 100)) s;" \
    "$opened facts windows closed ($by_key by Alt+F4, $by_button by the close button," \
    "$by_escape by Escape and the close button)"
echo "soak: VmRSS KiB start $rss_start, first 100 $rss_first, last 100 $rss_last, end $rss_end (growth $growth)"
echo "soak: windows of the program $windows_before -> $windows_after, top-level $toplevels_before -> $toplevels_after"

[ "$windows_after" = "$windows_before" ] || fail "the program has $windows_after windows, $windows_before at the start"
[ "$toplevels_after" = "$toplevels_before" ] || fail "$toplevels_after top-level windows, $toplevels_before at the start"
# A sanitizer holds freed memory back in its quarantine, so there resident
# memory says nothing about leaks (its leak check at exit does).
if [ -z "${ASAN_OPTIONS:-}" ] && [ "$growth" -gt 4096 ]; then
    fail "resident memory grew by $growth KiB"
fi

close_with_alt_c "$main"
echo "PASS"
