#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian/Ubuntu packages of a group that are missing:
#   scripts/deps.sh [GROUP]     (default build)
# "build" for building and running the program; "test" for the test suite;
# "bench" for the benchmarks and their peers (the test suite's packages and
# OpenCV, whose flood fill the paint benchmark runs beside ours); "fuzz" for
# scripts/fuzz.sh (clang and its fuzzing runtime); each on top of "build".
set -euo pipefail

group=${1:-build}
# Packages installed where the distribution has them.
optional=()
# qt6-wayland: the program's windows on a Wayland desktop; libxcb1-dev and
# pkgconf: the check that the X display answers before Qt opens it;
# libqt6sql6-sqlite: Qt SQL's SQLite driver, which keeps the learners' answers.
packages=(g++ cmake ninja-build qt6-base-dev libgl-dev qt6-wayland libxcb1-dev pkgconf libqt6sql6-sqlite
          fonts-liberation fonts-urw-base35 fonts-dejavu-core)
case "$group" in
build) ;;
test | bench)
    # ccache: a fresh clone's two test builds reuse what an earlier one
    # compiled; lld links the tests in a quarter of GNU ld's time.
    packages+=(ccache lld)
    packages+=(xvfb xdotool x11-utils openbox libbenchmark-dev)
    packages+=(desktop-file-utils fontconfig)
    packages+=(imagemagick)
    # The time zones the study tests count days in; Python's csv module
    # reads the progress report back.
    packages+=(tzdata python3)
    # Every face the program's fonts can resolve to, so that the tests run
    # under each (tests/fonts): Liberation Sans 2.x beside 1.x where the
    # distribution still has both, Arimo, TeX Gyre Bonum (fonts-texgyre:
    # tex-gyre only recommends it, and has Type 1 files of another name).
    optional+=(fonts-liberation2)
    packages+=(fonts-croscore fonts-texgyre)
    # The package's checks (lintian, hardening-check, appstreamcli) and the
    # files' licences (reuse); the accessibility and Wayland tests: a
    # headless compositor, a session bus with the accessibility services, and
    # Python's AT-SPI bindings to read and drive the program.
    packages+=(lintian devscripts appstream reuse)
    packages+=(weston dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0)
    # The screen reader test: Orca, speaking into a silent stand-in.
    packages+=(orca)
    # The tidy test: clang-tidy, and its newest release where the distribution
    # has one beside the default (Debian 12's security updates carry 22,
    # which checks the tree in half the time); the test runs the newest.
    packages+=(clang-tidy)
    optional+=(clang-tidy-22)
    # The format test: clang-format 19, the release the tree is laid out by.
    optional+=(clang-format-19)
    [ "$group" = test ] || packages+=(libopencv-imgproc-dev)
    ;;
fuzz)
    packages+=(clang libclang-rt-14-dev)
    ;;
*)
    echo "scripts/deps.sh: unknown group '$group' (build, test, bench or fuzz)" >&2
    exit 2
    ;;
esac

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}
known() {
    apt-cache show "$1" >/dev/null 2>&1
}
missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
unsure=()
for p in "${optional[@]}"; do
    if ! installed "$p"; then
        if known "$p"; then missing+=("$p"); else unsure+=("$p"); fi
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -q
for p in "${unsure[@]}"; do
    known "$p" && missing+=("$p")
done
echo "Installing: ${missing[*]}"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
