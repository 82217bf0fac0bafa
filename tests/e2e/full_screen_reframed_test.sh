#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `nupura --full-screen`, then Esc, under a window manager that brings a window mapped full
# screen back with a frame of the size and place it asked for as its client area, its title bar
# inside them (tests/e2e/restoring_wm.cpp, a 37-pixel title bar): once framed again, the window
# fits itself to that frame, back at the 480 × 396 client area a normal start gives it, where a
# normal start places it, its title bar on the screen.
#
#   tests/e2e/full_screen_reframed_test.sh path/to/nupura path/to/screen_check path/to/restoring_wm
#
# Starts an Xvfb server (scripts/with-xvfb) and the window manager, and ends them, and the
# program, at the end. Skips (exits 77, which ctest counts as skipped; fails in CI) only where no
# X server can be started.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
NUPURA_XVFB_SCREEN=1280x1024x24 rerun_under_xvfb "$@"

nupura=$1
screen_check=$2
wm=$3
dir=$(scratch_dir)
show_on_failure "the window manager's output" "$dir/wm.log"
show_on_failure "nupura's output" "$dir/nupura.log"

background "$wm" >"$dir/wm.log" 2>&1
wait_until -p $! wm_running || fail "the window manager did not start"
QT_QPA_PLATFORM=xcb background "$nupura" --full-screen >"$dir/nupura.log" 2>&1
pid=$!
wid=$(window_named Form1 "$pid") || fail "no window titled Form1 appeared"


wait_for_window_state "$wid" full "1280 × 1024 at 0, 0"
echo "window $wid: full screen, 1280 × 1024 at 0, 0"
# Where a normal start places the window (on this 1280 × 1024 screen, its own place), below its
# title bar: the window manager's frame is the title bar above it.
read -r own_left own_top own_width own_height < <("$screen_check" window)
normal="$own_width × $own_height at $own_left, $own_top"
[ "$own_top" -ge 37 ] || fail "a normal start's place $normal leaves no room for the title bar"
xdotool key Escape
# The window manager gives the window its frame's area for a moment before it frames it: what
# counts is the geometry the window keeps.
wait_until in_window_state "$wid" normal "$normal" || true
kept=
wait_until -i 0.3 kept_window_geometry "$wid" kept || fail "the window kept changing: $kept"
read -r state geometry < <(window_state "$wid") || fail "the window is gone"
if [ "$state" != normal ] || [ "$geometry" != "$normal" ]; then
    fail "the window is $state, $geometry; not normal, $normal"
fi
echo "after Esc: $state, $geometry"
kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"
echo "PASS"
