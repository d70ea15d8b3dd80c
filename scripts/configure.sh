# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by build.sh and test.sh.
# configure DIR [SETUP...] -- [ARGS...]: configures the tree DIR with Ninja,
# SETUP and ARGS the first time. Later only ARGS count: given any, the tree
# is configured again with them, and says so; it keeps every setting it had
# that they do not change. (CMake would ignore them if the tree were just
# built again.)
configure() {
    local dir=$1 setup=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        setup+=("$1")
        shift
    done
    [ $# -eq 0 ] || shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S . -B "$dir" -G Ninja "${setup[@]}" "$@"
    elif [ $# -gt 0 ]; then
        echo "$dir/ is already configured: configuring it again with $*" >&2
        cmake -S . -B "$dir" "$@"
    fi
}
