#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds core, the calculators, their unit tests, pegulator-replay and the
# differential run for 64-bit ARM Linux into build-aarch64/ with Debian's cross
# compiler and arm64 packages, and runs under qemu-user: the unit tests, every
# replay scenario against its expected output, and the differential run
# against the transcript of the x86-64 build in build/ (built if missing;
# NATIVE_BUILD names another x86-64 build directory).
# Installs what is missing (apt-get, sudo when not root); safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
native=${NATIVE_BUILD:-$root/build}
cross=$root/build-aarch64
start=$SECONDS
phase=$SECONDS
timing=()
lap() {
    timing+=("$1 $((SECONDS - phase)) s")
    phase=$SECONDS
}

# --- packages: the arm64 ones co-install with the amd64 ones -----------------
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
packages=(
    g++-aarch64-linux-gnu qemu-user
    qt6-base-dev:arm64 libgtest-dev:arm64 libmpfr-dev:arm64 libgmp-dev:arm64
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    dpkg --print-foreign-architectures | grep -qx arm64 || $sudo dpkg --add-architecture arm64
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
lap install

# --- build ------------------------------------------------------------------
cmake -S . -B "$cross" -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g0 -DNDEBUG" -DPEGULATOR_BENCH=OFF >/dev/null
unit_tests=(number_test entry_test text_test soft_real_test elementary_test decimal_test)
for source in tests/calc/*_test.cpp; do
    unit_tests+=("$(basename "$source" .cpp)")
done
cmake --build "$cross" -j2 --target "${unit_tests[@]}" pegulator-replay pegulator-differential-soft
[ -f "$native/CMakeCache.txt" ] || cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$native" -j2 --target pegulator-differential-hard
lap build

# Runs a command in the background, two at a time (qemu runs a program on
# one thread, and there are two cores), with its output in $cross/NAME.log
# and its exit status in $cross/NAME.rc; passed NAME tells how it ended.
in_background() {
    local name=$1
    shift
    while [ "$(jobs -rp | wc -l)" -ge 2 ]; do wait -n || true; done
    (
        rc=0
        "$@" >"$cross/$name.log" 2>&1 || rc=$?
        echo $rc >"$cross/$name.rc"
    ) &
}
passed() { [ "$(cat "$cross/$1.rc" 2>/dev/null)" = 0 ]; }
rm -f "$cross"/*.rc

# --- unit tests under qemu: each executable once, all its cases in one run ----
for name in "${unit_tests[@]}"; do
    in_background "$name" qemu-aarch64 "$(find "$cross/tests" -type f -name "$name" -perm -u+x | head -n 1)" \
        --gtest_brief=1
done
wait
failed=0
passed_tests=0
for name in "${unit_tests[@]}"; do
    if passed "$name"; then
        cases=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' "$cross/$name.log")
        passed_tests=$((passed_tests + ${cases:-0}))
    else
        cat "$cross/$name.log"
        echo "aarch64 unit test $name FAILED"
        failed=$((failed + 1))
    fi
done
echo "aarch64 unit tests: $passed_tests passed in $((${#unit_tests[@]} - failed)) executables, $failed executables failed"
lap "unit tests"

# --- replay scenarios: the aarch64 pegulator-replay, byte for byte ----------
export QT_QPA_PLATFORM=offscreen
replay=$cross/pegulator-replay-qemu
printf '#!/bin/sh\nexec qemu-aarch64 "%s" "$@"\n' "$cross/tools/replay/pegulator-replay" >"$replay"
chmod +x "$replay"
for script in tests/scenarios/*.replay; do
    name=$(basename "$script" .replay)
    in_background "scenario-$name" cmake -DREPLAY="$replay" -DSCRIPT="$root/$script" \
        -DACTUAL="$cross/$name.actual" -P tests/scenarios/run_scenario.cmake
done
wait
count=0
scenario_failures=0
for script in tests/scenarios/*.replay; do
    name=$(basename "$script" .replay)
    count=$((count + 1))
    if ! passed "scenario-$name"; then
        cat "$cross/scenario-$name.log"
        echo "aarch64 scenario $name FAILED"
        scenario_failures=$((scenario_failures + 1))
    fi
done
echo "aarch64 scenarios: $((count - scenario_failures)) passed, $scenario_failures failed"
failed=$((failed + scenario_failures))
lap scenarios

# --- differential: this CPU's software arithmetic against x86-64's x87 -------
differential_failed=0
if ! cmake -DWRITER="$native/tests/differential/pegulator-differential-hard" \
    -DCHECKER="qemu-aarch64;$cross/tests/differential/pegulator-differential-soft" \
    -P tests/differential/compare.cmake; then
    echo "aarch64 differential FAILED"
    differential_failed=1
    failed=$((failed + 1))
fi
lap differential

echo "aarch64 times: ${timing[*]}; $((SECONDS - start)) s in all"
# Test cases passed: the unit tests' cases, the scenarios, the differential run.
echo "aarch64: $((passed_tests + count - scenario_failures + 1 - differential_failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
