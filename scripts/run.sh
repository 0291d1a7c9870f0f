#!/usr/bin/env bash
# Installs what is missing, builds Pegulator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh pegulator
exec build/app/pegulator "$@"
