#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --install` of the build tree into a scratch DESTDIR puts the program,
# and the learning program it starts from where it is installed, a valid menu entry that starts it, the icon at every theme size, a valid
# software-centre entry for that menu entry, and a manual page that names
# every key the windows' captions give and every kind of question --learn
# takes.
set -euo pipefail

BUILD_DIR=${BUILD_DIR:?path to the build tree}
CMAKE=${CMAKE:-cmake}

dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR="$dest" "$CMAKE" --install "$BUILD_DIR" --prefix /usr >/dev/null
usr="$dest/usr"

[ -f "$usr/bin/pelmora" ] && [ -x "$usr/bin/pelmora" ] || fail "no executable bin/pelmora"
[ -x "$usr/libexec/pelmora/pelmora-learn" ] || fail "no executable libexec/pelmora/pelmora-learn"

# The installed program finds the learning program from where it lies (the
# report needs no display); a copy without it says so, in one line.
data="$dest/data"
mkdir "$data"
XDG_DATA_HOME="$data" "$usr/bin/pelmora" --progress-report "$data/report.csv" 2>/dev/null ||
    fail "the installed pelmora --progress-report ended with status $?"
head -n1 "$data/report.csv" | grep -q '^State,Kind,' || fail "the installed program wrote no report"
mkdir "$dest/lone"
cp "$usr/bin/pelmora" "$dest/lone/"
status=0
said=$(XDG_DATA_HOME="$data" "$dest/lone/pelmora" --reset-progress 2>&1) || status=$?
[ "$status" = 1 ] && [ "$(wc -l <<< "$said")" = 1 ] && grep -q pelmora-learn <<< "$said" ||
    fail "without pelmora-learn, --reset-progress ended with status $status, saying: $said"

entry="$usr/share/applications/pelmora.desktop"
[ -f "$entry" ] || fail "no menu entry"
# Warnings and hints count too: the validator prints nothing for a clean entry.
report=$(desktop-file-validate "$entry" 2>&1) || fail "invalid menu entry: $report"
[ -z "$report" ] || fail "menu entry: $report"
# key NAME [GROUP]: a key of the entry's main group, or of another.
key() { sed -n "/^\[${2:-Desktop Entry}\]/,/^\[/s/^$1=//p" "$entry"; }
[ "$(key Name)" = Pelmora ] || fail "Name is '$(key Name)'"
[ "$(key Icon)" = pelmora ] || fail "Icon is '$(key Icon)'"
exec_line=$(key Exec)
[ -x "$usr/bin/${exec_line%% *}" ] || fail "Exec '$exec_line' is not an installed program"
# The launcher's menu offers the learning window.
[ "$(key Actions)" = "learn;" ] || fail "Actions is '$(key Actions)'"
[ "$(key Name "Desktop Action learn")" = "Learn the States" ] || fail "no 'Learn the States' action"
[ "$(key Exec "Desktop Action learn")" = "pelmora --learn" ] || fail "the learn action runs '$(key Exec "Desktop Action learn")'"

# Width and height of a PNG, from its signature and header chunk.
png_size() {
    local bytes
    read -ra bytes <<< "$(od -An -tu1 -w24 -N24 "$1")"
    [ "${bytes[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || { echo "not a PNG"; return; }
    echo "$(( bytes[16] << 24 | bytes[17] << 16 | bytes[18] << 8 | bytes[19] ))x$(( bytes[20] << 24 | bytes[21] << 16 | bytes[22] << 8 | bytes[23] ))"
}

icons="$usr/share/icons/hicolor"
for size in 16 22 24 32 48 64 128 256; do
    png="$icons/${size}x$size/apps/pelmora.png"
    [ -f "$png" ] || fail "no ${size}x$size icon"
done
for png in "$icons"/*/apps/pelmora.png; do
    dir=$(basename "$(dirname "$(dirname "$png")")")
    actual=$(png_size "$png")
    [ "$actual" = "$dir" ] || fail "$dir icon is $actual"
done
svg="$icons/scalable/apps/pelmora.svg"
[ -f "$svg" ] || fail "no scalable icon"
grep -q '^<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "the scalable icon is no SVG"

# The AppStream entry: appstreamcli checks it against the whole tree, where
# the menu entry it launches must be, and may leave notes but no error or
# warning.
entries=("$usr"/share/metainfo/*.metainfo.xml)
[ ${#entries[@]} = 1 ] && [ -f "${entries[0]}" ] || fail "${#entries[@]} AppStream entries"
report=$(appstreamcli validate-tree --no-net "$usr" 2>&1) || fail "AppStream: $report"
! grep -q '^ *[EW]:' <<< "$report" || fail "AppStream: $report"

# Every Alt key the windows' layouts mark with "&" in their captions, and
# the two the code gives (the close button's and the label switch's other
# caption).
manual=$(zcat "$usr/share/man/man1/pelmora.1.gz") || fail "no compressed manual page"
source_dir=$(dirname "$0")/../..
keys=$(sed -n "s/^ *Caption = '[^&']*&\(.\).*/\1/p" "$source_dir"/*/*.layout "$source_dir"/*/*.layout.in |
           tr '[:lower:]' '[:upper:]')
for key in $keys C S; do
    grep -qE "^\.BR? (.*[ \"])?Alt\+$key([ \"]|\$)" <<< "$manual" || fail "the manual page does not name Alt+$key"
done
# And the map's keys, which no caption marks.
for key in F6 Shift+F6 Up Down Left Right Home End Enter Space Esc Tab; do
    grep -qE "^\.BR? (.*[ \"])?${key//+/\\+}([ \"]|\$)" <<< "$manual" || fail "the manual page does not name $key"
done
# Every kind --learn takes, as the program names them when given none, in
# bold in the option's entry.
kinds=$( ("$usr/bin/pelmora" --learn= 2>&1 || true) | sed -n 's/^pelmora: --learn= takes one of \([a-z, ]*\);.*/\1/p')
[ -n "$kinds" ] || fail "pelmora --learn= names no kinds"
learn=$(sed -n '/^\.BR \\-\\-learn /,/^\.TP/p' <<< "$manual")
for kind in ${kinds//,/ }; do
    grep -qE "^\.BR? (.*[ \"])?$kind([ \"]|\$)" <<< "$learn" || fail "the manual's --learn does not name $kind"
done
echo "PASS"
