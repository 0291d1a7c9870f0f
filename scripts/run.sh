#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Pegulator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh pegulator
exec build/app/pegulator "$@"
