#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test. The GUI
# tests and the replay scenarios need no display: they use Qt's offscreen
# platform.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j2)
# The tree is its own clang-format fixed point, and clang-tidy finds nothing.
bash scripts/lint.sh
bash scripts/cross-aarch64.sh
# Under AddressSanitizer and UndefinedBehaviorSanitizer: the unit tests, the
# replay scenarios, the hostile-input tests and a soak session of 100 000
# actions. Then each fuzz target for a few seconds from its corpus (clang).
SECONDS=0
# Line tables only (-g1): enough for the reports, and a much shorter build.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DPEGULATOR_SANITIZE=ON -DPEGULATOR_BENCH=OFF -DPEGULATOR_SOAK_ACTIONS=100000 >/dev/null
cmake --build build-asan -j2 --target headless-tests
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/../tests/soak/lsan.supp:print_suppressions=0 \
    ctest --output-on-failure -j2 -LE 'gui|package|differential|fuzz')
echo "sanitizer build and tests: ${SECONDS} s"
SECONDS=0
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEGULATOR_FUZZ=ON \
    -DPEGULATOR_BENCH=OFF >/dev/null
cmake --build build-fuzz -j2 --target fuzz_text fuzz_recalc
(cd build-fuzz && ctest --output-on-failure -L fuzz)
echo "fuzz targets: ${SECONDS} s"
