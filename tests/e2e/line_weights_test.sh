#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The line-weight check of a screenshot (screen_check lines), which the real-session scripts run
# at fractional desktop scales, on the real program in an X server of its own at each of the
# pixel ratios 1.25, 1.5 and 1.75 (QT_SCALE_FACTOR): it passes on the window's screenshot, and it
# fails on the same screenshot slightly blurred, as a compositor that scales a window's buffer
# shows it, where the lines' edges turn grey.
#
#   tests/e2e/line_weights_test.sh path/to/nupura path/to/screen_check
#
# Starts an Xvfb server (scripts/with-xvfb) and ends it, and the program, at the end. Skips (exits
# 77, which ctest counts as skipped; fails in CI) only where no X server can be started.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
NUPURA_XVFB_SCREEN=1280x1024x24 rerun_under_xvfb "$@"

nupura=$1
screen_check=$2
dir=$(scratch_dir)
show_on_failure "nupura's output" "$dir/nupura.log"
show_on_failure "screen_check's output" "$dir/check.log"

for ratio in 1.25 1.5 1.75; do
    QT_SCALE_FACTOR=$ratio QT_QPA_PLATFORM=xcb background "$nupura" >"$dir/nupura.log" 2>&1
    pid=$!
    window_named Form1 "$pid" >/dev/null || fail "no window titled Form1 appeared"
    settled_shot "$dir/shot.png" || fail "the screen kept changing at $ratio"
    "$screen_check" lines "$dir/shot.png" "$ratio" >"$dir/check.log" 2>&1 ||
        fail "at $ratio the lines do not hold"
    sed "s/^/$ratio: /" "$dir/check.log"
    convert "$dir/shot.png" -blur 0x0.7 "$dir/blurred.png"
    status=0
    "$screen_check" lines "$dir/blurred.png" "$ratio" >"$dir/check.log" 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "at $ratio the blurred screenshot gave status $status, not 1"
    echo "$ratio, blurred: $(grep -c '^FAIL' "$dir/check.log") faults found"
    stop "$pid"
done
echo "PASS"
