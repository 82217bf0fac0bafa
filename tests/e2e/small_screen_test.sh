#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The window on a screen too small for it, under a window manager: on a 1280 × 800 screen at
# QT_SCALE_FACTOR=2 (640 × 400 of the window's pixels, a small laptop at 200 %), the window as it
# opens and maximised lies wholly on the screen, frame and all, and its client area shows the
# whole layout, every round mark of the mode grid shown (screen_check layout), and restored it
# has the size and place it opened with again; at QT_SCALE_FACTOR=1 the same screen holds the
# window, and it opens at its own size and place as always (480 × 396 at 76, 101). Where the
# desktop reports a free area smaller than the window's floor (_NET_WORKAREA set by hand to
# 200 × 160), the window opens at its floor, 320 × 264, its title bar and left edge on the screen.
#
#   tests/e2e/small_screen_test.sh path/to/nupura path/to/screen_check [tall-title-bar]
#
# With tall-title-bar, instead: on a 400 × 300 screen whose title bars are 46 pixels high (openbox
# with a large title font), too low for the floor and its frame, the window opens at its floor
# with its title bar wholly on the screen, and its left and right edges: the window fits itself
# to the frame it is given once its first frame is shown.
#
# Starts an Xvfb server (scripts/with-xvfb) and openbox of its own, and ends them, and the
# program, at the end. Skips (exits 77, which ctest counts as skipped; fails in CI) only where no
# X server can be started or openbox is not installed.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
tall_title_bar=
screen_width=1280
screen_height=800
if [ "${3:-}" = tall-title-bar ]; then
    tall_title_bar=1
    screen_width=400
    screen_height=300
fi
NUPURA_XVFB_SCREEN=${screen_width}x${screen_height}x24 rerun_under_xvfb "$@"
need openbox

nupura=$1
screen_check=$2
dir=$(scratch_dir)
show_on_failure "openbox's output" "$dir/openbox.log"
show_on_failure "nupura's output" "$dir/nupura.log"

# openbox with its defaults, from a home of the test's own; or with title bars of 46 pixels,
# from a 24-point title font.
if [ -n "$tall_title_bar" ]; then
    mkdir -p "$dir/openbox"
    cat >"$dir/openbox/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <font place="ActiveWindow"><size>24</size></font>
    <font place="InactiveWindow"><size>24</size></font>
  </theme>
</openbox_config>
XML
fi
HOME=$dir XDG_CONFIG_HOME=$dir start_openbox "$dir/openbox.log" || fail "openbox did not start"

# The window's client area as it opens on a screen that holds it: left, top, width, height.
read -r own_left own_top own_width own_height < <("$screen_check" window)

# Starts the program at the scale $1 and waits for its window.
pid=
start() {
    ratio=$1
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$ratio background "$nupura" >"$dir/nupura.log" 2>&1
    pid=$!
    wid=$(window_named Form1 "$pid") ||
        fail "no window titled Form1 appeared"
}

# The client area's left, top, width and height, the frame's extents (left, right, top, bottom)
# and the window manager's state, all in the screen's pixels.
measure() {
    read -r width height left top < <(client_geometry "$wid") || fail "window $wid is gone"
    read -r frame_left frame_right frame_top frame_bottom < <(
        xprop -id "$wid" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,
    )
    state=$(xprop -id "$wid" _NET_WM_STATE)
    geometry="$width × $height at $left, $top, frame $frame_left $frame_right $frame_top $frame_bottom"
}
# Waits until the window has kept one geometry for half a second, with the frame measured.
previous=
kept_its_geometry() {
    local before=$previous
    measure
    previous=$geometry
    [ -n "${frame_bottom:-}" ] && [ "$geometry" = "$before" ]
}
settle() {
    previous=
    wait_until -i 0.5 kept_its_geometry || fail "the window kept changing: $geometry"
}
# Whether the window and its frame lie wholly on the screen.
on_screen() {
    local outer_left=$((left - frame_left)) outer_top=$((top - frame_top))
    local right=$((left + width + frame_right)) bottom=$((top + height + frame_bottom))
    { [ "$outer_left" -ge 0 ] && [ "$outer_top" -ge 0 ] && [ "$right" -le "$screen_width" ] &&
        [ "$bottom" -le "$screen_height" ]; } ||
        fail "$1: the window with its frame runs from $outer_left, $outer_top to $right," \
            "$bottom, off the $screen_width × $screen_height screen"
    echo "$1: $geometry, on the screen"
}
# The screen, into $dir/$1.png, once it has finished painting. Text1 has the focus and its text
# cursor blinks: Text1, where the layout places it in this client area, and a few pixels round
# it are left out of the comparison.
shoot() {
    local -a text1
    control_rect text1 Text1 "$((width / ratio))x$((height / ratio))"
    local caret_left=$((left + (text1[0] - 3) * ratio)) caret_top=$((top + (text1[1] - 3) * ratio))
    settled_shot "$dir/$1.png" \
        "$caret_left $caret_top $(((text1[2] + 6) * ratio)) $(((text1[3] + 6) * ratio))" ||
        fail "$1: the screen kept changing: $(differing_pixels "$dir/$1.png.before.png" \
            "$dir/$1.png.after.png") pixels differ between the last two shots"
}
check_layout() {
    "$screen_check" layout "$dir/$1.png" "$left" "$top" "$width" "$height" "$ratio" \
        >"$dir/check.log" ||
        { cat "$dir/check.log" >&2; fail "$1: the client area does not show the whole layout"; }
    grep -E '^(layout|round)' "$dir/check.log" | sed "s/^/$1: /"
}

if [ -n "$tall_title_bar" ]; then
    start 1
    settle
    [ "$frame_top" -eq 46 ] || fail "the title bar is $frame_top pixels high, not 46: $geometry"
    [ "$width × $height" = "320 × 264" ] || fail "the window opened at $geometry, not at its floor"
    { [ $((top - frame_top)) -ge 0 ] && [ $((left - frame_left)) -ge 0 ] &&
        [ $((left + width + frame_right)) -le "$screen_width" ]; } ||
        fail "the title bar or a side of the frame is off the $screen_width × $screen_height" \
            "screen: $geometry"
    echo "a title bar of 46 pixels: $geometry, the title bar and both sides on the screen"
    echo "PASS"
    exit 0
fi

# At scale 2: 640 × 400 of the window's pixels, too low for the window's own size and a title bar.
start 2
settle
on_screen "opened at scale 2"
opened=$geometry
{ [ "$width" -le $((own_width * 2)) ] && [ "$height" -le $((own_height * 2)) ]; } ||
    fail "opened at scale 2 larger than the layout's own size: $geometry"
shoot opened
check_layout opened

# Maximised by a double click on the title bar, as a user does under openbox.
xdotool mousemove $((left + width / 2)) $((top - frame_top / 2)) click --repeat 2 --delay 100 1
maximised() {
    measure
    grep -q _NET_WM_STATE_MAXIMIZED_VERT <<<"$state"
}
wait_until maximised || fail "the window was not maximised: $state"
settle
on_screen "maximised at scale 2"
shoot maximised
check_layout maximised
# Restored by another double click: the size and place it opened with.
xdotool mousemove $((screen_width / 2)) $((top - frame_top / 2)) click --repeat 2 --delay 100 1
restored() {
    measure
    [ "$geometry" = "$opened" ]
}
wait_until restored || fail "restored, the window is $geometry, not $opened as it opened"
echo "restored at scale 2: $geometry"
stop "$pid"

# At scale 1 the screen holds the window: its own size and place, as always.
start 1
settle
on_screen "opened at scale 1"
[ "$width × $height at $left, $top" = "$own_width × $own_height at $own_left, $own_top" ] ||
    fail "at scale 1 the window opened at $geometry, not $own_width × $own_height at" \
        "$own_left, $own_top"
shoot own
check_layout own
kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"
stop "$pid"

# A free area smaller than the floor, as a desktop that keeps it in another scale's units
# reports it: the floor holds, the title bar and the left edge on the screen.
desktops=$(xprop -root _NET_NUMBER_OF_DESKTOPS | sed -n 's/.*= *//p')
small=
for ((n = 0; n < ${desktops:-1}; n++)); do
    small+="${small:+, }0, 0, 200, 160"
done
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$small"
start 1
settle
[ "$width × $height" = "320 × 264" ] ||
    fail "with a free area of 200 × 160 the window opened at $geometry, not at its floor, 320 × 264"
{ [ $((left - frame_left)) -ge 0 ] && [ $((top - frame_top)) -ge 0 ]; } ||
    fail "with a free area of 200 × 160 the title bar is off the screen: $geometry"
echo "a free area of 200 × 160: $geometry, the title bar on the screen"
kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"
echo "PASS"
