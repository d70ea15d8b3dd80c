# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by build.sh and test.sh.
# configure PRESET DIR [-- ARGS...]: configures DIR, the tree of the
# configure preset PRESET (CMakePresets.json), with the preset and ARGS the
# first time. Later only ARGS count: given any, the tree is configured again
# with them alone, and says so; it keeps every setting it had that they do
# not change, the preset's too. (CMake would ignore them if the tree were
# just built again.)
configure() {
    local preset=$1 dir=$2
    shift 2
    [ "${1:-}" != -- ] || shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake --preset "$preset" "$@"
    elif [ $# -gt 0 ]; then
        echo "$dir/ is already configured: configuring it again with $*" >&2
        cmake -S . -B "$dir" "$@"
    fi
}
