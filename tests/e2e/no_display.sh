#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# What the program does before it opens a window, with no display at all:
# --help and --version print and end with status 0; an unknown option or a
# stray argument is named in one line on standard error, with status 2; and
# with nothing to open a window on, or an X display or a Wayland socket that
# is not there, it says so in one line and ends with status 1 (not with
# Qt's abort).
set -uo pipefail
PELMORA=${PELMORA:?path to the pelmora binary}
VERSION=$(sed -n 's/^project(Pelmora VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")

fail() {
    echo "FAIL: $*"
    exit 1
}

# run [NAME=VALUE...] [ARG...]: the program with no display but what the
# settings give, and the arguments; sets out, err and status.
run() {
    local settings=() errfile
    while [[ $# -gt 0 && $1 =~ ^[A-Z_]+= ]]; do
        settings+=("$1")
        shift
    done
    errfile=$(mktemp)
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR \
              -u QT_QPA_PLATFORM "${settings[@]}" "$PELMORA" "$@" 2>"$errfile")
    status=$?
    err=$(cat "$errfile")
    rm -f "$errfile"
}

# one_line_error ARGS STATUS PATTERN: nothing on standard output, and one
# line on standard error that matches.
one_line_error() {
    [ "$status" = "$2" ] || fail "$1: exit status $status, not $2"
    [ -z "$out" ] || fail "$1: printed on standard output: $out"
    [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "$1: not one line: $err"
    case "$err" in
        $3) ;;
        *) fail "$1: unclear message: $err" ;;
    esac
}

run --help
[ "$status" = 0 ] && [ -z "$err" ] || fail "--help: status $status, $err"
grep -q '^Usage: pelmora \[options\]$' <<< "$out" && grep -q -- '--version' <<< "$out" || fail "--help printed: $out"
run --version
[ "$status" = 0 ] && [ "$out" = "pelmora $VERSION" ] || fail "--version: status $status, printed $out"

run --bogus
one_line_error --bogus 2 "pelmora: *'bogus'*"
run states.txt
one_line_error states.txt 2 "pelmora: *'states.txt'*"

run
one_line_error "no display" 1 "*no display*xvfb-run*"

# An X display number no server has.
n=99
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do
    n=$((n + 1))
done
run DISPLAY=":$n"
one_line_error "DISPLAY=:$n" 1 "pelmora: cannot open display ':$n'"
run DISPLAY=garbage
one_line_error DISPLAY=garbage 1 "pelmora: cannot open display 'garbage'"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
run WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR="$runtime"
one_line_error WAYLAND_DISPLAY=wayland-none 1 "pelmora: cannot open display 'wayland-none'"
echo "PASS"
