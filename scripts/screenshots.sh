#!/usr/bin/env bash
# Takes a screenshot of each page under a private X server into docs/ (needs
# Xvfb, xdotool and ImageMagick; not part of the build or the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh pegulator
display=:97
Xvfb $display -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
LANG=de_DE.UTF-8 DISPLAY=$display build/app/pegulator >/dev/null 2>&1 &
app=$!
sleep 2
window=$(DISPLAY=$display xdotool search --sync --name "Pegulator  Version 1.2a" | head -1)
export DISPLAY=$display
xdotool windowfocus --sync "$window"
# Shift+Tab from the first entry gives the row of tabs the focus; Right then
# moves from page to page.
xdotool key shift+Tab
sleep 0.3
for page in 1 2 3 4 5 6 7 8 9; do
    import -window "$window" "docs/page$page.png"
    xdotool key Right
    sleep 0.3
done
kill $app
