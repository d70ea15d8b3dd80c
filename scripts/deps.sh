#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages of a group that are missing:
#   scripts/deps.sh [GROUP]     (default build)
# "build" for building and running the program; "test" for the test suite;
# "bench" for the benchmarks and their peers (the test suite's packages and
# OpenCV, whose flood fill the paint benchmark runs beside ours); "fuzz" for
# scripts/fuzz.sh (clang and its fuzzing runtime); each on top of "build".
set -euo pipefail

group=${1:-build}
# qt6-wayland: the program's windows on a Wayland desktop; libxcb1-dev and
# pkgconf: the check that the X display answers before Qt opens it.
packages=(g++ cmake ninja-build qt6-base-dev libgl-dev qt6-wayland libxcb1-dev pkgconf
          fonts-liberation fonts-urw-base35 fonts-dejavu-core)
case "$group" in
build) ;;
test | bench)
    packages+=(xvfb xdotool x11-utils openbox libbenchmark-dev)
    packages+=(desktop-file-utils fontconfig)
    packages+=(imagemagick)
    # The package's checks (lintian, hardening-check, appstreamcli); the
    # accessibility and Wayland tests: a headless compositor, a session bus
    # with the accessibility services, and Python's AT-SPI bindings to read
    # and drive the program.
    packages+=(lintian devscripts appstream)
    packages+=(weston dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0)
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

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
