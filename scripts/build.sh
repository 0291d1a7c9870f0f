#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then configures and builds a preset of
# CMakePresets.json (PRESET, default dev: build/, warnings are errors) with
# two jobs, as the machine has two cores. Arguments are passed on to the
# build as targets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
preset=${PRESET:-dev}
cmake --preset "$preset" >/dev/null
if [ $# -gt 0 ]; then
    cmake --build --preset "$preset" --target "$@"
else
    cmake --build --preset "$preset"
fi
