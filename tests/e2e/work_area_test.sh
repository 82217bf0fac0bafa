#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The window and the screen's area free for windows (_NET_WORKAREA), on a 1280 × 800 screen with
# 74-pixel title bars, under the tests' own window manager (tests/e2e/restoring_wm.cpp), which
# publishes the area it is told to.
#
#   tests/e2e/work_area_test.sh path/to/nupura path/to/restoring_wm large-text|divided-again
#
# large-text: GNOME's Large Text (1.25) at 200 %, which X11's Xft.dpi 240 gives Qt as a pixel
# ratio of 2.5 (here QT_SCALE_FACTOR=2.5), below a top bar of 64 pixels: the window's frame lies
# wholly in the free area, and its minimum size and frame fit in it. divided-again: at 200 % a
# free area of 640 × 400, the screen divided by its scale a second time (KWin on Xwayland
# publishes one in another scale's units): not believed, the window opens as a normal start does
# where the desktop reports no free area, to the pixel.
#
# Starts an Xvfb server (scripts/with-xvfb) and the window manager, and ends them, and the
# program, at the end. Skips (exits 77, which ctest counts as skipped; fails in CI) only where no
# X server can be started.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
NUPURA_XVFB_SCREEN=1280x800x24 rerun_under_xvfb "$@"

nupura=$1
wm=$2
case=${3:-}
dir=$(scratch_dir)
show_on_failure "the window manager's output" "$dir/wm.log"
show_on_failure "nupura's output" "$dir/nupura.log"
title_bar=74

# opened [WORK AREA]: starts the window manager (publishing the work area "LEFT,TOP,WIDTH,HEIGHT"
# where one is given) and nupura, and waits until the window's geometry holds still: its id in
# wid, its process in pid and the window manager's in wm_pid, its state and client area in state
# and geometry, and the client area's numbers in width, height, left and top.
opened() {
    background "$wm" --title-bar "$title_bar" ${1:+--work-area "$1"} >"$dir/wm.log" 2>&1
    wm_pid=$!
    wait_until -p "$wm_pid" wm_running || fail "the window manager did not start"
    QT_QPA_PLATFORM=xcb background "$nupura" >"$dir/nupura.log" 2>&1
    pid=$!
    wid=$(window_named Form1 "$pid") || fail "no window titled Form1 appeared"
    local kept=
    wait_until -i 0.3 kept_window_geometry "$wid" kept || fail "the window kept changing: $kept"
    read -r state geometry < <(window_state "$wid") || fail "the window is gone"
    read -r width height left top < <(client_geometry "$wid") || fail "the window is gone"
}
# closed: ends nupura and the window manager.
closed() {
    stop "$pid"
    stop "$wm_pid"
    # The root window keeps what the window manager named on it.
    xprop -root -remove _NET_SUPPORTING_WM_CHECK
    xprop -root -remove _NET_WORKAREA
}

case $case in
    large-text)
        export QT_SCALE_FACTOR=2.5
        opened 0,64,1280,736
        echo "opened: $geometry, its frame from y $((top - title_bar)) to $((top + height))"
        if [ "$left" -lt 0 ] || [ $((left + width)) -gt 1280 ] ||
            [ $((top - title_bar)) -lt 64 ] || [ $((top + height)) -gt 800 ]; then
            fail "the window's frame, $geometry below a title bar of $title_bar, is not" \
                "within the free area 1280 × 736 at 0, 64"
        fi
        hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
        read -r min_width min_height < <(sed -n \
            's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
        [ -n "${min_height:-}" ] || fail "no minimum size in $hints"
        echo "minimum size: $min_width × $min_height"
        if [ "$min_width" -gt 1280 ] || [ $((min_height + title_bar)) -gt 736 ]; then
            fail "the minimum size $min_width × $min_height and its frame do not fit in 1280 × 736"
        fi
        ;;
    divided-again)
        export QT_SCALE_FACTOR=2
        opened
        normal=$geometry
        echo "a normal start with no free area reported: $normal"
        closed
        opened 0,0,640,400
        echo "with a free area of 640 × 400 at 0, 0: $geometry"
        [ "$geometry" = "$normal" ] || fail "the window is $geometry, not $normal"
        ;;
    *) fail "unknown case '$case'" ;;
esac
kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"
echo "PASS"
