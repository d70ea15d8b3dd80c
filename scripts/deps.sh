#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages of a group that are missing:
#   scripts/deps.sh [GROUP]     (default build)
# "build" for building and running the program; "test" for the test suite
# and "fuzz" for scripts/fuzz.sh (clang and its fuzzing runtime), each on
# top of "build".
set -euo pipefail

group=${1:-build}
packages=(g++ cmake ninja-build qt6-base-dev libgl-dev
          fonts-liberation fonts-urw-base35 fonts-dejavu-core)
case "$group" in
build) ;;
test)
    packages+=(xvfb xdotool x11-utils openbox libbenchmark-dev)
    packages+=(desktop-file-utils fontconfig)
    packages+=(imagemagick)
    ;;
fuzz)
    packages+=(clang libclang-rt-14-dev)
    ;;
*)
    echo "scripts/deps.sh: unknown group '$group' (build, test or fuzz)" >&2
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
