#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command. Installs what is missing (apt-get, sudo when not root),
# builds and tests; safe to run again. The GUI tests and the replay scenarios
# need no display: they use Qt's offscreen platform.
#
#   scripts/test.sh               what every change needs: the format check,
#                                 the development build and every test that
#                                 runs without a cross compiler, sanitizer or
#                                 fuzzer (a few minutes)
#   scripts/test.sh --all         everything CI checks: the above, then
#                                 clang-tidy, the packager's release build, the
#                                 fuzz targets, the aarch64 build under qemu and
#                                 the sanitizer build with the long soak
#   scripts/test.sh --stage NAME  one stage alone
#
# Each build kind is a preset of CMakePresets.json (dev, release, asan, fuzz,
# aarch64), so `cmake --preset asan` builds by hand what a stage builds.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=(format build test)
all=(format build test tidy release fuzz aarch64 asan)

usage() {
    echo "usage: $0 [--all | --stage NAME]   (stages: ${all[*]})" >&2
    exit 64
}
stages=("${quick[@]}")
case "${1:-}" in
"") ;;
--all)
    [ $# -eq 1 ] || usage
    stages=("${all[@]}")
    ;;
--stage)
    [ $# -eq 2 ] && [[ " ${all[*]} " == *" $2 "* ]] || usage
    stages=("$2")
    ;;
*) usage ;;
esac

bash scripts/deps.sh
export QT_QPA_PLATFORM=offscreen

# Builds a preset with its output in a log, shown when the build fails.
build() {
    local preset=$1 log
    shift
    cmake --preset "$preset" >/dev/null
    log=build-$preset/build.log
    [ "$preset" = dev ] && log=build/build.log
    echo "building preset $preset (log: $log)"
    cmake --build --preset "$preset" "$@" >"$log" 2>&1 || {
        cat "$log"
        echo "build of preset $preset FAILED" >&2
        return 1
    }
}

sources() { git ls-files -- core calc app tools tests bench | grep -E '\.(cpp|h)$'; }

stage_format() {
    # The tree is its own clang-format fixed point.
    mapfile -t files < <(sources)
    echo "clang-format: ${#files[@]} files"
    clang-format --dry-run --Werror "${files[@]}"
}

stage_build() { build dev; }

stage_test() {
    build dev
    ctest --preset dev
}

stage_tidy() {
    # One compile command per file: the core and calculator sources are
    # compiled into several libraries with the same flags that matter here.
    # Headers are checked through the sources that include them.
    build dev
    mapfile -t units < <(sources | grep -E '\.cpp$')
    echo "clang-tidy: ${#units[@]} files"
    mkdir -p build/lint
    jq 'unique_by(.file)' build/compile_commands.json >build/lint/compile_commands.json
    run-clang-tidy -quiet -p build/lint -j 2 "${units[@]/#/$PWD/}" >build/clang-tidy.log 2>&1 || {
        grep -E 'warning:|error:' build/clang-tidy.log || cat build/clang-tidy.log
        return 1
    }
}

stage_release() {
    # As a packager builds it: -O3, our warnings not turned into errors. A
    # warning from our sources still fails this stage.
    build release
    if grep -E '(core|calc|app|tools|tests|bench)/[^ ]*: warning:' build-release/build.log; then
        echo "the release build warns" >&2
        return 1
    fi
}

stage_fuzz() {
    build fuzz
    ctest --preset fuzz
}

stage_aarch64() {
    # The arm64 libraries co-install with the amd64 ones; qemu-user runs the
    # tests, and the differential run compares the software arithmetic on
    # aarch64 with the x87 transcript of the development build.
    local packages=(g++-aarch64-linux-gnu qemu-user qt6-base-dev:arm64 libgtest-dev:arm64 libmpfr-dev:arm64
        libgmp-dev:arm64) missing=() p sudo=""
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        dpkg --print-foreign-architectures | grep -qx arm64 || $sudo dpkg --add-architecture arm64
        echo "Installing: ${missing[*]}"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
    build dev --target pegulator-differential-hard
    build aarch64
    ctest --preset aarch64
}

stage_asan() {
    build asan
    ctest --preset asan
}

start=$SECONDS
times=()
for stage in "${stages[@]}"; do
    echo "=== stage $stage"
    began=$SECONDS
    "stage_$stage"
    times+=("$stage $((SECONDS - began)) s")
    echo "=== stage $stage passed in $((SECONDS - began)) s"
done
echo "passed: ${times[*]}; $((SECONDS - start)) s in all"
