#!/usr/bin/env bash
# Fuzzes the layout reader: installs clang and its fuzzing runtime when
# missing, builds fuzz/ into build-fuzz/, seeds it from the real layouts and
# runs it for a bounded time. Exits non-zero on any finding (crash, hang,
# leak, sanitizer report); the input that caused it is left in
# build-fuzz/findings/.
#   scripts/fuzz.sh [SECONDS]      (default $PELMORA_FUZZ_SECONDS or 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${PELMORA_FUZZ_SECONDS:-60}}
build=build-fuzz

packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
scripts/deps.sh build

[ -f "$build/build.ninja" ] ||
    cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPELMORA_FUZZ=ON -DBUILD_TESTING=OFF
cmake --build "$build" --target fuzz_layout

# Seeds: the real layouts, read into the fuzz form instead of their own.
# The map control is no kit class, so its block is left out; the About
# window's build-time texts get a stand-in.
seeds=$build/seeds
mkdir -p "$seeds" "$build/corpus" "$build/findings"
for layout in app/PelmoraMain.layout facts/PelmoraFacts.layout about/AboutPelmora.layout.in; do
    sed -e '1s/: T[A-Za-z0-9_]*$/: TFuzzForm/' \
        -e '/^  object [A-Za-z0-9_]*: TtarvVarnel$/,/^  end$/d' \
        -e 's/@LAYOUT_[A-Z0-9_]*@/Some text/' \
        "$layout" >"$seeds/$(basename "$layout" .in)"
done

# Quiet Qt's own warnings (about the offscreen platform's fonts and the like).
export QT_LOGGING_RULES="*.debug=false;*.warning=false"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
"$build/fuzz/fuzz_layout" "$build/corpus" "$seeds" fuzz/seeds \
    -dict=fuzz/layout.dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -artifact_prefix="$build/findings/" -print_final_stats=1
