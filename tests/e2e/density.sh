#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program at device pixel ratio 2 (QT_SCALE_FACTOR=2): its windows
# are twice their size in device pixels; the states show their colours and
# the sea its background; the labels are drawn at full resolution, not
# blown up from ratio 1; and a press opens the state's facts window, shaded
# in the same bands as at ratio 1.
source "$(dirname "$0")/screen.sh"

scale=2
layout_colours
labels=$(points labels | device_points)
clicks=$(points clicks | device_points)

# At ratio 1 the main window's client area is 804x544 and the facts
# window's 512x293.
expect_size() { # window, what, width and height in device pixels
    client_geometry "$1"
    [ "${W}x$H" = "$3x$4" ] || fail "$2 is ${W}x$H device pixels, not $3x$4"
}

# A screen with room for the main window at twice its size.
start_display 1920x1200
QT_SCALE_FACTOR=$scale start_program
main=$(wait_window "United States of America")
xdotool windowactivate --sync "$main"
expect_size "$main" "the main window" 1608 1088
map_origin "$main"

# Labels: each is written in white within 24x12 logical pixels of its label
# point. Drawn at full resolution, some glyph edge splits a 2x2 block of the
# logical grid (the boxes start on it: map_origin and the points are even);
# blown up from ratio 1, every block is all white or not white at all.
boxes=()
while read -r _ x y; do
    boxes+=("48x24+$((MX + x))+$((MY + y))")
done <<< "$labels"
label_blocks() { # prints the blocks with white, then those of them mixed
    local geometry crops=()
    for geometry in "${boxes[@]}"; do
        crops+=('(' mpr:shot -crop "$geometry" +repage ')')
    done
    convert "$1" -write mpr:shot +delete "${crops[@]}" -append -depth 8 txt:- | awk -v s="$scale" '
        NR > 1 && / #FFFFFF / { split($1, p, /[,:]/); white[int(p[1] / s) "," int(p[2] / s)]++ }
        END { for (b in white) { n++; if (white[b] < s * s) mixed++ } print n + 0, mixed + 0 }'
}
# The map shows its first paint whole: once there is white, all is there.
for _ in $(seq 30); do
    screenshot "$workdir/labels.png"
    read -r white mixed < <(label_blocks "$workdir/labels.png")
    [ "$white" -gt 0 ] && break
    sleep 0.1
done
[ "$white" -gt 0 ] || fail "no white label pixels in the labels' boxes"
[ "$mixed" -gt 0 ] || fail "all $white white blocks of the labels are whole 2x2 blocks: the map is blown up from ratio 1"

# Colours, with the labels hidden: every state's at the middle of its seed
# points' blocks, and the window's own background (its client area's
# top-left pixel, beside the map) at points of the sea around the map.
xdotool key --clearmodifiers alt+h
expect_seed_colours
[ ${#seeds[@]} -ge 50 ] || fail "only ${#seeds[@]} seed points"
sea=$(device_points 1 <<< "canada 450 40
pacific 5 300
gulf-of-mexico 300 470
atlantic 700 420")
at=()
while read -r _ x y; do
    at+=($((MX + x)) $((MY + y)))
done <<< "$sea"
screenshot "$workdir/map.png"
mapfile -t found < <(pixels "$workdir/map.png" $((X + 1)) $((Y + 1)) "${at[@]}")
background=${found[0]}
while read -r where x y; do
    found=("${found[@]:1}")
    [ "${found[0]}" = "$background" ] || fail "the sea at $where ($x,$y) is ${found[0]}, not $background"
done <<< "$sea"

# A press at a state's click point: the top-left pixel of its block, since
# Qt rounds a press at the middle up to the next logical pixel.
read -r _ x y <<< "$(grep -m1 '^California ' <<< "$clicks")"
xdotool mousemove $((MX + x)) $((MY + y)) click 1 mousemove 0 0
facts=$(wait_window " Facts About California\$")
xdotool windowactivate --sync "$facts"
expect_size "$facts" "the facts window" 1024 586

# The shading: at ratio 1, band k is (k,0,k) and (293 + 255) / 256 = 2 rows
# high, so 4 device rows here. A column left of the labels is read at the
# second device row of every band, and at the last row, where the last
# band, clipped, ends the window. (expect_size has read the client area's
# geometry.)
at=() want=()
for row in $({ seq 1 4 $((H - 1)); echo $((H - 1)); } | sort -nu); do
    at+=($((X + 8)) $((Y + row)))
    want+=("$(printf '%02X00%02X' $((row / 4)) $((row / 4)))")
done
for _ in $(seq 30); do
    screenshot "$workdir/facts.png"
    mapfile -t found < <(pixels "$workdir/facts.png" "${at[@]}")
    [ "${found[*]}" = "${want[*]}" ] && break
    sleep 0.1
done
for i in "${!want[@]}"; do
    [ "${found[$i]}" = "${want[$i]}" ] ||
        fail "the facts window's row $((at[2 * i + 1] - Y)) is ${found[$i]}, not ${want[$i]}"
done
xdotool key --clearmodifiers alt+F4
wait_no_window " Facts About"

close_with_alt_c "$main"
echo "PASS (${#seeds[@]} seed points, $mixed of $white white label blocks mixed)"
