#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. The GUI
# tests and the replay scenarios need no display: they use Qt's offscreen
# platform.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j2
