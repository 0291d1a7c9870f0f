#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starting where the window cannot be shown or read. Without a display the
# program says so in German and ends with exit status 1 (Qt's own way was an
# English message and an abort, with a core file). Without the base font's
# face the window still opens, and standard error says so once.
#
# Usage: start_test.sh PROGRAM REPLAY
set -uo pipefail
program=$1 replay=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "FAIL $1, standard error:" >&2
    cat "$work/err" >&2
    failed=1
}

# No display named, and one named that does not exist.
display=4711
while [ -e "/tmp/.X11-unix/X$display" ]; do
    display=$((display + 1))
done
for named in "" ":$display"; do
    if [ -z "$named" ]; then
        env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY "$program" 2>"$work/err"
    else
        env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$named" "$program" 2>"$work/err"
    fi
    status=$?
    [ $status = 1 ] &&
        grep -q "^Pegulator kann kein Fenster öffnen\. " "$work/err" &&
        grep -q "^Starten Sie Pegulator in einer grafischen Sitzung unter X11 oder Wayland\.$" "$work/err" &&
        ! grep -q "Reinstalling" "$work/err" ||
        fail "display '$named': status $status"
done
grep -q "Die grafische Anzeige „:$display“ lässt sich nicht öffnen\." "$work/err" ||
    fail "display ':$display' not named"

# A font configuration that knows no fonts at all.
cat >"$work/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig></fontconfig>
EOF
echo dump | FONTCONFIG_FILE="$work/fonts.conf" QT_QPA_PLATFORM=offscreen "$replay" >"$work/out" 2>"$work/err"
status=$?
[ $status = 0 ] && grep -qx "> dump" "$work/out" &&
    [ "$(grep -c "^Pegulator: Die Schrift „Liberation Sans“ fehlt\. " "$work/err")" = 1 ] ||
    fail "no fonts: status $status"

# With the fonts the system has (Liberation Sans among them), no word of it.
echo dump | QT_QPA_PLATFORM=offscreen "$replay" >/dev/null 2>"$work/err"
! grep -q "Schrift" "$work/err" || fail "all fonts"

exit $failed
