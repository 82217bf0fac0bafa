#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The window and the screen's area free for windows (_NET_WORKAREA), on a 1280 × 800 screen with
# 74-pixel title bars, under the tests' own window manager (tests/e2e/restoring_wm.cpp), which
# publishes the area it is told to.
#
#   tests/e2e/work_area_test.sh path/to/nupura path/to/restoring_wm \
#       large-text|large-text-iconic|large-text-small|divided-again|shadowed-frame
#
# large-text: GNOME's Large Text (1.25) at 200 % on X11, as GNOME 48 gives it: Xft.dpi 240, which
# Qt takes for a pixel ratio of 2.5, the desktop's scale 2 published as the X setting
# Gdk/WindowScalingFactor, and a top bar of 80 pixels, which leaves a free area 720 pixels high:
# the layout at two thirds of its size times the text factor, 800 × 660, and its frame would need
# 734. The window's frame lies wholly in the free area, its minimum size with its frame fits in
# it, and the minimum is not below the floor, two thirds of the layout at the desktop's scale
# (640 × 528). large-text-iconic: the same where the window manager has the window iconic for a
# moment as it maps it, as GNOME Shell may on a busy machine: the window still fits itself to its
# frame once shown, to the same client area. large-text-small: the same with a free area of 400 × 300, smaller than the floor
# with its frame: the minimum is the floor, to the pixel, and the title bar is on the screen.
# divided-again: at 200 % a free area of 640 × 400, the screen divided by its scale a second time
# (KWin on Xwayland publishes one in another scale's units): not believed, the window opens as a
# normal start does where the desktop reports no free area, to the pixel.
# shadowed-frame: at 1 × below a top bar of 32 pixels, as GNOME 48 gives it on X11, where the
# window manager puts the window in a frame window that holds its invisible borders and shadow
# too (55 pixels above a 37-pixel title bar, 61 at the sides, 67 below) and names the frame only a
# moment after mapping it: the window opens at its own size and place, as where the frame is
# named at once, not lower by the shadow's height.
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

# opened [WORK AREA [WINDOW MANAGER'S OPTION...]]: starts the window manager (publishing the work
# area "LEFT,TOP,WIDTH,HEIGHT" where one is given, with the further options) and nupura, and waits until the window's geometry holds still: its id in
# wid, its process in pid and the window manager's in wm_pid, its state and client area in state
# and geometry, and the client area's numbers in width, height, left and top.
opened() {
    background "$wm" --title-bar "$title_bar" ${1:+--work-area "$1"} "${@:2}" >"$dir/wm.log" 2>&1
    wm_pid=$!
    wait_until -p "$wm_pid" wm_running || fail "the window manager did not start"
    QT_QPA_PLATFORM=xcb background "$nupura" >"$dir/nupura.log" 2>&1
    pid=$!
    wid=$(window_named Form1 "$pid") || fail "no window titled Form1 appeared"
    # Shown, no longer iconic (--iconic-at-map), before its geometry is judged.
    wait_until normal_state "$wid" || fail "the window stayed iconic"
    local kept=
    wait_until -i 0.3 kept_window_geometry "$wid" kept || fail "the window kept changing: $kept"
    read -r state geometry < <(window_state "$wid") || fail "the window is gone"
    read -r width height left top < <(client_geometry "$wid") || fail "the window is gone"
}
# normal_state WINDOW: whether the window manager has the window in the normal state (WM_STATE).
normal_state() {
    xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal'
}
# closed: ends nupura and the window manager.
closed() {
    stop "$pid"
    stop "$wm_pid"
    # The root window keeps what the window manager named on it.
    xprop -root -remove _NET_SUPPORTING_WM_CHECK
    xprop -root -remove _NET_WORKAREA
}
# minimum: the window's minimum size as it asks for it (WM_NORMAL_HINTS), in min_width and
# min_height.
minimum() {
    local hints
    hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
    read -r min_width min_height < <(sed -n \
        's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
    [ -n "${min_height:-}" ] || fail "no minimum size in $hints"
    echo "minimum size: $min_width × $min_height"
}
# GNOME's Large Text at 200 %: Xft.dpi 240 for Qt, and the desktop's scale from the settings
# that the window manager publishes beside it (--desktop-scale).
xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t240\n')"

case $case in
    large-text | large-text-iconic)
        if [ "$case" = large-text-iconic ]; then
            opened 0,80,1280,720 --desktop-scale 2 --iconic-at-map
        else
            opened 0,80,1280,720 --desktop-scale 2
        fi
        echo "opened: $geometry, its frame from y $((top - title_bar)) to $((top + height))"
        if [ "$left" -lt 0 ] || [ $((left + width)) -gt 1280 ] ||
            [ $((top - title_bar)) -lt 80 ] || [ $((top + height)) -gt 800 ]; then
            fail "the window's frame, $geometry below a title bar of $title_bar, is not" \
                "within the free area 1280 × 720 at 0, 80"
        fi
        minimum
        if [ "$min_width" -gt 1280 ] || [ $((min_height + title_bar)) -gt 720 ]; then
            fail "the minimum size $min_width × $min_height and its frame do not fit in 1280 × 720"
        fi
        if [ "$min_width" -lt 640 ] || [ "$min_height" -lt 528 ]; then
            fail "the minimum size $min_width × $min_height is below the floor, 640 × 528"
        fi
        # The largest the free area holds with the frame, which the least size is too: 258 of
        # the window's pixels below a title bar of 30 (74 / 2.5, rounded).
        if [ "$geometry" != "783 × 645 at 190, 155" ] || [ "$min_width × $min_height" != "783 × 645" ]; then
            fail "the window is $geometry, its minimum $min_width × $min_height, not" \
                "783 × 645 at 190, 155 and a minimum of 783 × 645"
        fi
        ;;
    large-text-small)
        opened 0,0,400,300 --desktop-scale 2
        echo "opened: $geometry"
        minimum
        [ "$min_width × $min_height" = "640 × 528" ] ||
            fail "the minimum size is $min_width × $min_height, not the floor, 640 × 528"
        if [ "$top" -lt "$title_bar" ] || [ "$left" -lt 0 ]; then
            fail "the window's title bar is off the screen: $geometry"
        fi
        ;;
    divided-again)
        xprop -root -remove RESOURCE_MANAGER
        export QT_SCALE_FACTOR=2
        opened
        normal=$geometry
        echo "a normal start with no free area reported: $normal"
        closed
        opened 0,0,640,400
        echo "with a free area of 640 × 400 at 0, 0: $geometry"
        [ "$geometry" = "$normal" ] || fail "the window is $geometry, not $normal"
        ;;
    shadowed-frame)
        xprop -root -remove RESOURCE_MANAGER
        title_bar=37
        opened 0,32,1280,768 --shadowed-frame
        echo "opened: $geometry"
        [ "$geometry" = "480 × 396 at 76, 101" ] ||
            fail "the window is $geometry, not at its own size and place, 480 × 396 at 76, 101"
        ;;
    *) fail "unknown case '$case'" ;;
esac
kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"
echo "PASS"
