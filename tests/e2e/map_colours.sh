#!/usr/bin/env bash
# Every state shows its fill colour at each of its seed points: the seven
# colours the main window's layout gives, silver (the map's default) for the
# rest. The labels are hidden first, since some are written over a seed.
source "$(dirname "$0")/screen.sh"

# The layout's colour names as RRGGBB.
declare -A rgb=([clBlack]=000000 [clNavy]=000080 [clPurple]=800080 [clTeal]=008080
                [clOlive]=808000 [clGray]=808080 [clSilver]=C0C0C0 [clRed]=FF0000
                [clGreen]=008000 [clYellow]=FFFF00 [clAqua]=00FFFF [clWhite]=FFFFFF)
declare -A expected
while read -r key name; do
    expected[$key]=${rgb[$name]:?"no RGB for $name"}
done < <(sed -n 's/^ *\([A-Z][A-Za-z]*\)Color = \(cl[A-Za-z]*\)$/\1 \2/p' "$LAYOUT")

list=$(points seeds)
mapfile -t seeds <<< "$list"

start_display
start_program
main=$(wait_window "United States of America")
xdotool windowactivate --sync "$main" key --clearmodifiers alt+h
map_origin "$main"
points=()
for row in "${seeds[@]}"; do
    read -r _ x y <<< "$row"
    points+=($((MX + x)) $((MY + y)))
done

# The map repaints after the key; the colours are looked at until they agree.
for _ in $(seq 30); do
    screenshot "$workdir/map.png"
    mapfile -t found < <(pixels "$workdir/map.png" "${points[@]}")
    wrong=()
    for i in "${!seeds[@]}"; do
        read -r key x y <<< "${seeds[$i]}"
        want=${expected[$key]:-${rgb[clSilver]}}
        [ "${found[$i]}" = "$want" ] || wrong+=("$key at $x,$y is ${found[$i]}, not $want")
    done
    [ ${#wrong[@]} -eq 0 ] && break
    sleep 0.1
done
[ ${#wrong[@]} -eq 0 ] || fail "$(printf '%s\n' "${wrong[@]}")"
[ ${#seeds[@]} -ge 50 ] || fail "only ${#seeds[@]} seed points"

close_with_alt_c "$main"
echo "PASS (${#seeds[@]} points)"
