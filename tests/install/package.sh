#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package holds the installed files and depends on the packages
# that bring what the program needs at run time: every Qt library it links
# and the X library, the X11 and Wayland platform plugins, and the fonts its
# layouts' faces fall back to. Where LINTIAN and HARDENING_CHECK name those
# tools (a build that is not instrumented), lintian finds no error or
# warning in it, and its program is hardened.
set -euo pipefail

BUILD_DIR=${BUILD_DIR:?path to the build tree}
CPACK=${CPACK:-cpack}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$CPACK" --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$out/cpack.log")"
debs=("$out"/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = pelmora ] || fail "package is named '$(dpkg-deb -f "$deb" Package)'"
contents=$(dpkg-deb -c "$deb")
for file in usr/bin/pelmora usr/libexec/pelmora/pelmora-learn usr/share/applications/pelmora.desktop \
            usr/share/icons/hicolor/48x48/apps/pelmora.png usr/share/icons/hicolor/scalable/apps/pelmora.svg; do
    grep -q " \./$file\$" <<< "$contents" || fail "the package lacks /$file"
done

# The package names in Depends, without versions; alternatives count too.
depends=$(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/[,|]/\n/g; s/ //g')
# Fails unless the package owning a file on this machine is among them.
owner_in_depends() {
    local owner
    owner=$(dpkg -S "$1" 2>/dev/null | head -n1 | cut -d: -f1) || true
    [ -n "$owner" ] || fail "no package owns $1"
    grep -qx "$owner" <<< "$depends" || fail "Depends lacks $owner (for $1)"
}

dpkg-deb -x "$deb" "$out/root"
programs=("$out/root/usr/bin/pelmora" "$out/root/usr/libexec/pelmora/pelmora-learn")
libs=$(readelf -d "${programs[@]}" | sed -n 's/.*(NEEDED).*\[\(libQt6[^]]*\|libxcb[^]]*\)\]/\1/p')
grep -q libQt6 <<< "$libs" || fail "the program links no Qt library"
for lib in $(sort -u <<< "$libs"); do
    owner_in_depends "*/$lib"
done
owner_in_depends "*/platforms/libqxcb.so"
owner_in_depends "*/platforms/libqwayland-generic.so"
owner_in_depends "*/sqldrivers/libqsqlite.so"
# A family may come in several packages (Liberation Sans 1.x and 2.x): one
# of them is enough.
for family in "Liberation Sans" "URW Bookman" "DejaVu Sans"; do
    fonts=$(fc-list "$family" file | sed 's/: *$//')
    [ -n "$fonts" ] || fail "no font file of $family"
    owners=$(xargs -d '\n' dpkg -S <<< "$fonts" 2>/dev/null | cut -d: -f1 | sort -u) || true
    grep -qxFf <(printf '%s\n' $owners) <<< "$depends" || fail "Depends lacks all of ${owners:-(no owner)} (for $family)"
done

if [ -n "${LINTIAN:-}" ]; then
    report=$("$LINTIAN" --fail-on error,warning "$deb" 2>&1) || fail "lintian: $report"
    # PIE, stack protector, fortified functions, full RELRO; and the stack is
    # not executable. (Control-flow protection is compiled in, but the C
    # start-up files of Debian 12 carry no such mark, so no program linked
    # with them can show it.)
    for program in "${programs[@]}"; do
        report=$("$HARDENING_CHECK" --nocfprotection "$program" 2>&1) || fail "$report"
        readelf -lW "$program" | grep -q 'GNU_STACK.* RW  ' || fail "$program's stack is executable"
    done
fi
echo "PASS"
