#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The round marks' check of a screenshot of a client area at another size than the window's own
# (screen_check marks SHOT WIDTHxHEIGHT RATIO), which the KWin session runs full screen at
# scale 2, on the real program full screen under openbox on a 1280 × 800 X server at the pixel
# ratios 2 (640 × 400 pixels of the window's) and 1.5: it passes on the client area, where the
# grid is laid out as the window lays it out at that size; and at 2, the same grid cut out of the
# screenshot and measured as the grid at its own size scaled 2.02 times, as the session measured
# it before, finds marks a pixel narrower in every third column that the window does not draw.
#
#   tests/e2e/marks_at_size_test.sh path/to/nupura path/to/screen_check
#
# Starts an Xvfb server (scripts/with-xvfb) and openbox and ends them, and the program, at the
# end. Skips (exits 77, which ctest counts as skipped; fails in CI) only where no X server can be
# started.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
NUPURA_XVFB_SCREEN=1280x800x24 rerun_under_xvfb "$@"

nupura=$1
screen_check=$2
dir=$(scratch_dir)
show_on_failure "openbox's output" "$dir/openbox.log"
show_on_failure "nupura's output" "$dir/nupura.log"
show_on_failure "screen_check's output" "$dir/check.log"
HOME=$dir XDG_CONFIG_HOME=$dir start_openbox "$dir/openbox.log" || fail "openbox did not start"

full_screen() { # WID
    local width height left top
    read -r width height left top < <(client_geometry "$1") || return 1
    [ "$width" = 1280 ] && [ "$height" = 800 ] && [ "$left" = 0 ] && [ "$top" = 0 ]
}
declare -a layout
for ratio in 2 1.5; do
    QT_SCALE_FACTOR=$ratio QT_QPA_PLATFORM=xcb background "$nupura" --full-screen \
        >"$dir/nupura.log" 2>&1
    pid=$!
    wid=$(window_named Form1 "$pid") || fail "no window titled Form1 appeared"
    wait_until full_screen "$wid" || fail "at $ratio the window did not fill the screen"
    settled_shot "$dir/shot.png" || fail "the screen kept changing at $ratio"
    # The window's size in its own pixels, as Qt rounds the screen's 1280 × 800 at the ratio.
    size=$(awk -v r="$ratio" 'BEGIN { printf "%dx%d", int(1280 / r + 0.5), int(800 / r + 0.5) }')
    "$screen_check" marks "$dir/shot.png" "$size" "$ratio" >"$dir/check.log" 2>&1 ||
        fail "at $ratio the marks do not hold in a client area of $size"
    sed "s/^/$ratio: /" "$dir/check.log"
    if [ "$ratio" = 2 ]; then
        control_rect layout Form1 "$size"
        cut="$((layout[2] * 2))x$((layout[3] * 2))+$((layout[0] * 2))+$((layout[1] * 2))"
        convert "$dir/shot.png" -crop "$cut" +repage "$dir/layout.png"
        status=0
        "$screen_check" marks "$dir/layout.png" >"$dir/check.log" 2>&1 || status=$?
        [ "$status" -eq 1 ] ||
            fail "the grid measured at its own size scaled gave status $status, not 1"
        echo "2, as the grid at its own size: $(grep -c '^FAIL' "$dir/check.log") faults found"
    fi
    stop "$pid"
done
echo "PASS"
