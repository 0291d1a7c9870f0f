#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Pegulator as a release (build-release/) and
# starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET=release bash scripts/build.sh pegulator
exec build-release/app/pegulator "$@"
