#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that are missing: "build" for building
# and running the program, "test" for the test suite on top of that.
set -euo pipefail

# qt6-wayland: the program's windows on a Wayland desktop.
packages=(g++ cmake ninja-build qt6-base-dev libgl-dev qt6-wayland
          fonts-liberation fonts-urw-base35 fonts-dejavu-core)
if [ "${1:-build}" = test ]; then
    packages+=(xvfb xdotool x11-utils openbox libbenchmark-dev)
    packages+=(desktop-file-utils fontconfig)
    packages+=(imagemagick)
    # The package's checks (lintian, hardening-check, appstreamcli); the
    # accessibility and Wayland tests: a headless compositor, a session bus
    # with the accessibility services, and Python's AT-SPI bindings to read
    # and drive the program.
    packages+=(lintian devscripts appstream)
    packages+=(weston dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0)
fi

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
