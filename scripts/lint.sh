#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on any clang-format or clang-tidy finding in our sources. Needs the
# compile database of build/ (scripts/build.sh writes it).
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files -- 'core' 'calc' 'app' 'tools' 'tests' 'bench' | grep -E '\.(cpp|h)$')

echo "clang-format: ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}"

# Headers are checked through the sources that include them.
mapfile -t units < <(printf '%s\n' "${sources[@]}" | grep -E '\.cpp$')
echo "clang-tidy: ${#units[@]} files"
# One compile command per file: the core and calculator sources are compiled
# into several libraries with the same flags that matter here.
mkdir -p build/lint
jq 'unique_by(.file)' build/compile_commands.json >build/lint/compile_commands.json
run-clang-tidy -quiet -p build/lint -j 2 "${units[@]/#/$PWD/}" >build/clang-tidy.log 2>&1 || {
    grep -E 'warning:|error:' build/clang-tidy.log || cat build/clang-tidy.log
    exit 1
}
