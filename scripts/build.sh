#!/usr/bin/env bash
# Configures and builds into build/; extra arguments go to CMake, also when
# build/ is already configured (see configure.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
configure build -- "$@"
cmake --build build
