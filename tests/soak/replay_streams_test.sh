#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# pegulator-replay with standard streams that are no script, that take no
# output, or that are closed: each ends with its message and exit status (2
# for the input, 3 for the output) instead of running on without end or
# reporting success. A refused line reaches the terminal without its control
# characters. A hang is caught by the test's timeout.
#
# Usage: replay_streams_test.sh REPLAY
set -uo pipefail
replay=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# expect NAME STATUS MESSAGE: the last run ended with STATUS and said MESSAGE.
expect() {
    local name=$1 want=$2 message=$3
    if [ "$status" != "$want" ] || ! grep -qF -- "$message" "$work/err"; then
        echo "FAIL $name: status $status (want $want), standard error:" >&2
        head -c 500 "$work/err" >&2
        failed=1
    fi
}

"$replay" <"$work" >/dev/null 2>"$work/err"
status=$?
expect "a directory as input" 2 "line 1: cannot be read: Is a directory"

"$replay" </dev/zero >/dev/null 2>"$work/err"
status=$?
expect "/dev/zero as input" 2 "line 1: longer than 1048576 bytes"

echo dump | "$replay" >/dev/full 2>"$work/err"
status=$?
# The reason is Qt's own text, German like all of Qt's texts in the program.
expect "/dev/full as output" 3 "cannot write the output: Kein freier Speicherplatz auf dem Gerät vorhanden"

echo dump | "$replay" >&- 2>"$work/err"
status=$?
expect "output closed" 3 "pegulator-replay: standard output is closed"

"$replay" <&- >/dev/null 2>"$work/err"
status=$?
expect "input closed" 2 "pegulator-replay: standard input is closed"

# With standard error closed the run goes on, and its output is whole.
echo dump | "$replay" >"$work/out" 2>&-
status=$?
[ $status = 0 ] && grep -qx "> dump" "$work/out" && grep -qx "AboutBox hidden" "$work/out" || {
    echo "FAIL error output closed: status $status, $(wc -l <"$work/out") lines of output" >&2
    failed=1
}

printf 'foo\033]0;owned\007\033[2J x\n' | "$replay" >/dev/null 2>"$work/err"
status=$?
expect "escape sequences in a refused line" 2 "line 1: unknown command 'foo\\u001b]0;owned\\u0007\\u001b[2J'"
if LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/err"; then
    echo "FAIL escape sequences in a refused line: a control character reached standard error" >&2
    failed=1
fi

head -c 30000000 /dev/zero | tr '\0' 'x' | "$replay" >/dev/null 2>"$work/err"
status=$?
expect "a line of 30 MB" 2 "line 1: longer than 1048576 bytes"
[ "$(wc -c <"$work/err")" -lt 1000 ] || {
    echo "FAIL a line of 30 MB: $(wc -c <"$work/err") bytes on standard error" >&2
    failed=1
}

exit $failed
