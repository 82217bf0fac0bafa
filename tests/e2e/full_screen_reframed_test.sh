#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `nupura --full-screen`, then Esc, under a window manager that brings a window mapped full
# screen back with a frame of the size and place it asked for as its client area, its title bar
# inside them (tests/e2e/restoring_wm.cpp): once framed again, the window fits itself to that
# frame, back at the client area a normal start gives it, where a normal start places it, its
# title bar on the screen.
#
#   tests/e2e/full_screen_reframed_test.sh path/to/nupura path/to/screen_check path/to/restoring_wm
#       [scale-2 | scale-2-frames-late | large-text | drops-maximised | shadowed-frame |
#        frame-named-early]
#
# With no case: a 37-pixel title bar on a 1280 × 1024 screen, where a normal start gives the
# window its own 480 × 396 and place. scale-2: a 74-pixel title bar on a 1280 × 800 screen at
# QT_SCALE_FACTOR=2, which the window's first guess of its frame is short of, where the window
# manager keeps a normal window's frame on the screen, as GNOME Shell does: Esc gives the client
# area a normal start gives, to the pixel. scale-2-frames-late: the same where the window manager
# names the frame only a moment after the window's first frame, as KWin does on Xwayland.
# large-text: the same at 200 % with GNOME's Large Text, as GNOME 48 gives it on X11 (Xft.dpi 240,
# a pixel ratio of 2.5, the desktop's scale 2 published as Gdk/WindowScalingFactor, a free area
# of 1280 × 720 below an 80-pixel top bar), where the window's least size is what the free area
# holds with the frame: Esc gives a normal start's client area there too, not the floor.
# shadowed-frame: below a top bar of 32 pixels, as GNOME 48 gives it on X11, a window manager whose
# frame windows hold invisible borders and a shadow too (55 pixels above a 37-pixel title bar) and
# that names the frame only once it has framed the window again: Esc gives a normal start's place,
# not one lower by the shadow's height.
# frame-named-early: a window manager that names the frame as it gives the window back its client
# area unframed, a moment before it frames it there, its title bar inside, as GNOME 48 may: the
# window, which has nothing to fit as it is first told of the frame, fits itself once framed.
# drops-maximised: a window manager that maps the window
# maximised and drops "maximised" while the window is full screen: F11, then Esc, gives the window
# back maximised, from its own memory of the state it left.
#
# Starts an Xvfb server (scripts/with-xvfb) and the window manager, and ends them, and the
# program, at the end. Skips (exits 77, which ctest counts as skipped; fails in CI) only where no
# X server can be started.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
case ${4:-} in
    scale-2 | scale-2-frames-late | large-text) NUPURA_XVFB_SCREEN=1280x800x24 rerun_under_xvfb "$@" ;;
    '' | drops-maximised | shadowed-frame | frame-named-early) NUPURA_XVFB_SCREEN=1280x1024x24 rerun_under_xvfb "$@" ;;
    *) fail "unknown case '$4'" ;;
esac

nupura=$1
screen_check=$2
wm=$3
case=${4:-}
dir=$(scratch_dir)
show_on_failure "the window manager's output" "$dir/wm.log"
show_on_failure "nupura's output" "$dir/nupura.log"

wm_options=()
case $case in
    scale-2) wm_options=(--title-bar 74) ;;
    scale-2-frames-late) wm_options=(--title-bar 74 --frames-late) ;;
    large-text) wm_options=(--title-bar 74 --work-area "0,80,1280,720" --desktop-scale 2) ;;
    drops-maximised) wm_options=(--maps-maximised --drops-maximised) ;;
    shadowed-frame) wm_options=(--shadowed-frame --work-area "0,32,1280,992") ;;
    frame-named-early) wm_options=(--names-frame-early) ;;
esac
background "$wm" "${wm_options[@]}" >"$dir/wm.log" 2>&1
wait_until -p $! wm_running || fail "the window manager did not start"
[[ $case != scale-2* ]] || export QT_SCALE_FACTOR=2
if [ "$case" = large-text ]; then
    xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t240\n')"
fi

# settled WINDOW: waits until the window's geometry holds still for a second, then sets state and
# geometry to what it is: a window manager may name the frame a moment after the window is shown,
# and the window fits itself to it then.
settled() {
    local kept=
    wait_until -n 20 -i 1 kept_window_geometry "$1" kept || fail "the window kept changing: $kept"
    read -r state geometry < <(window_state "$1") || fail "the window is gone"
}
# maximised: whether the window manager has the window maximised; sets state and geometry to
# what it is.
maximised() {
    read -r state geometry < <(window_state "$wid") || return 1
    xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT
}
state=
geometry=

if [ "$case" = drops-maximised ]; then
    QT_QPA_PLATFORM=xcb background "$nupura" >"$dir/nupura.log" 2>&1
    pid=$!
    wid=$(window_named Form1 "$pid") || fail "no window titled Form1 appeared"
    maximised_geometry="1280 × 987 at 0, 37"
    wait_until maximised || fail "the window was not maximised: $state, $geometry"
    wait_for_window_state "$wid" normal "$maximised_geometry"
    echo "maximised: $maximised_geometry"
    xdotool key F11
    wait_for_window_state "$wid" full "1280 × 1024 at 0, 0"
    read -r state geometry < <(window_state "$wid") || fail "the window is gone"
    xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT &&
        fail "the window manager kept \"maximised\" in full screen"
    echo "full screen, no longer maximised: $geometry"
    xdotool key Escape
    wait_until maximised || fail "after F11 and Esc the window is $state, $geometry; not maximised"
    wait_for_window_state "$wid" normal "$maximised_geometry"
    settled "$wid"
    echo "after Esc: maximised again, $geometry"
    kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"
    echo "PASS"
    exit 0
fi

if [[ $case == scale-2* ]] || [ "$case" = large-text ]; then
    # A normal start's client area, as the window keeps it once it has fitted itself to its
    # frame.
    QT_QPA_PLATFORM=xcb background "$nupura" >"$dir/normal.log" 2>&1
    pid=$!
    wid=$(window_named Form1 "$pid") || fail "no window titled Form1 appeared"
    settled "$wid"
    normal=$geometry
    echo "a normal start: $normal"
    [ "${normal##*, }" -ge 74 ] || fail "a normal start at $normal has its title bar off the screen"
    stop "$pid"
    wait_until -n 50 test -z "$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null)" ||
        fail "the normal start's window stayed"
    screen="1280 × 800 at 0, 0"
else
    # Where a normal start places the window (on this 1280 × 1024 screen, its own place), below
    # its title bar: the window manager's frame is the title bar above it.
    read -r own_left own_top own_width own_height < <("$screen_check" window)
    normal="$own_width × $own_height at $own_left, $own_top"
    [ "$own_top" -ge 37 ] || fail "a normal start's place $normal leaves no room for the title bar"
    screen="1280 × 1024 at 0, 0"
fi

QT_QPA_PLATFORM=xcb background "$nupura" --full-screen >"$dir/nupura.log" 2>&1
pid=$!
wid=$(window_named Form1 "$pid") || fail "no window titled Form1 appeared"
wait_for_window_state "$wid" full "$screen"
echo "window $wid: full screen, $screen"
xdotool key Escape
# The window manager gives the window its frame's area for a moment before it frames it: what
# counts is the geometry the window keeps.
wait_until in_window_state "$wid" normal "$normal" || true
settled "$wid"
if [ "$state" != normal ] || [ "$geometry" != "$normal" ]; then
    fail "the window is $state, $geometry; not normal, $normal"
fi
echo "after Esc: $state, $geometry"
kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"
echo "PASS"
