#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The window on a screen too small for it, under a window manager: on a 1280 × 800 screen at
# QT_SCALE_FACTOR=2 (640 × 400 of the window's pixels, a small laptop at 200 %), the window as it
# opens and maximised lies wholly on the screen, frame and all, and its client area shows the
# whole layout, every round mark of the mode grid shown (layout_check); at QT_SCALE_FACTOR=1 the
# same screen holds the window, and it opens at 480 × 396 at 76, 101 as always.
#
#   tests/e2e/small_screen_test.sh path/to/nupura path/to/layout_check
#
# Starts an Xvfb server (scripts/with-xvfb) and openbox of its own, and ends them, and the
# program, at the end. Exits 77, which ctest counts as skipped, only where no X server can be
# started or openbox is not installed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${NUPURA_XVFB:-}" ]; then
    NUPURA_XVFB_SCREEN=1280x800x24 exec "$here/../../scripts/with-xvfb" "$0" "$@"
fi
if ! command -v openbox >/dev/null; then
    echo "SKIP: openbox is not installed (scripts/setup installs it)" >&2
    exit 77
fi

nupura=$1
layout_check=$2
screen_width=1280
screen_height=800
dir=$(mktemp -d)
pid=
wm_pid=
cleanup() {
    for p in $pid $wm_pid; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$dir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in openbox nupura; do
        if [ -s "$dir/$log.log" ]; then
            echo "--- $log's output:" >&2
            cat "$dir/$log.log" >&2
        fi
    done
    exit 1
}

# openbox with its defaults and no session manager; it is running once it names itself on the
# root window.
HOME=$dir XDG_CONFIG_HOME=$dir openbox --sm-disable >"$dir/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended"
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"

# Starts the program at the scale $1 and waits for its window.
start() {
    # Under AddressSanitizer: libxkbcommon-x11 hands strndup a buffer that ends after its n
    # bytes without a NUL, which strndup allows but strict_string_checks reports as an overflow.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0" \
        QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$1 "$nupura" >"$dir/nupura.log" 2>&1 &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) ||
        fail "no window titled Form1 appeared"
}
stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}

field() { sed -n "s/^ *$1: *\(-\{0,1\}[0-9]*\).*/\1/p" <<<"$info"; }
# The client area's x, y, width and height, the frame's extents (left, right, top, bottom) and
# the window manager's state, all in the screen's pixels.
measure() {
    info=$(xwininfo -id "$wid")
    x=$(field "Absolute upper-left X")
    y=$(field "Absolute upper-left Y")
    width=$(field Width)
    height=$(field Height)
    read -r frame_left frame_right frame_top frame_bottom < <(
        xprop -id "$wid" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,
    )
    state=$(xprop -id "$wid" _NET_WM_STATE)
    geometry="$width × $height at $x, $y, frame $frame_left $frame_right $frame_top $frame_bottom"
}
# Waits until the window has kept one geometry for half a second, with the frame measured.
settle() {
    local previous=
    for _ in $(seq 100); do
        measure
        if [ -n "${frame_bottom:-}" ] && [ "$geometry" = "$previous" ]; then
            return 0
        fi
        previous=$geometry
        sleep 0.5
    done
    fail "the window kept changing: $geometry"
}
# Whether the window and its frame lie wholly on the screen.
on_screen() {
    local left=$((x - frame_left)) top=$((y - frame_top))
    local right=$((x + width + frame_right)) bottom=$((y + height + frame_bottom))
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "$screen_width" ] &&
        [ "$bottom" -le "$screen_height" ] ||
        fail "$1: the window with its frame runs from $left, $top to $right, $bottom, off" \
            "the $screen_width × $screen_height screen"
    echo "$1: $geometry, on the screen"
}
# Whether two images have no pixel that differs. ImageMagick 6 counts them in a whole number, 7
# may add the share in brackets or write a decimal: "0 (0)", "37.932 (0.02)".
same() {
    local differing
    differing=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    awk -v n="${differing%% *}" 'BEGIN { exit !(n ~ /^[0-9.]+$/ && n + 0 == 0) }'
}
# The screen, into $1, once two shots 0.2 s apart agree. Text1 has the focus and its text cursor
# blinks: the two shots are compared with the client area's upper left quarter, where it is,
# blacked out.
shoot() {
    local mask="rectangle $x,$y $((x + width / 2)),$((y + height / 2))"
    import -window root "$dir/previous.png"
    convert "$dir/previous.png" -fill black -draw "$mask" "$dir/previous-masked.png"
    for _ in $(seq 50); do
        sleep 0.2
        import -window root "$1"
        convert "$1" -fill black -draw "$mask" "$dir/masked.png"
        same "$dir/previous-masked.png" "$dir/masked.png" && return 0
        cp "$dir/masked.png" "$dir/previous-masked.png"
    done
    fail "the screen kept changing"
}
check_layout() {
    "$layout_check" "$dir/$1.png" "$x" "$y" "$width" "$height" "$2" >"$dir/check.log" ||
        { cat "$dir/check.log" >&2; fail "$1: the client area does not show the whole layout"; }
    grep -E '^(layout|round)' "$dir/check.log" | sed "s/^/$1: /"
}

# At scale 2: 640 × 400 of the window's pixels, too low for 396 and a title bar.
start 2
settle
on_screen "opened at scale 2"
[ "$width" -le 960 ] && [ "$height" -le 792 ] ||
    fail "opened at scale 2 larger than the layout's own size: $geometry"
shoot "$dir/opened.png"
check_layout opened 2

# Maximised by a double click on the title bar, as a user does under openbox.
xdotool mousemove $((x + width / 2)) $((y - frame_top / 2)) click --repeat 2 --delay 100 1
for _ in $(seq 100); do
    measure
    grep -q _NET_WM_STATE_MAXIMIZED_VERT <<<"$state" && break
    sleep 0.1
done
grep -q _NET_WM_STATE_MAXIMIZED_VERT <<<"$state" || fail "the window was not maximised: $state"
settle
on_screen "maximised at scale 2"
shoot "$dir/maximised.png"
check_layout maximised 2
stop

# At scale 1 the screen holds the window: its own size and place, as always.
start 1
settle
on_screen "opened at scale 1"
[ "$width × $height at $x, $y" = "480 × 396 at 76, 101" ] ||
    fail "at scale 1 the window opened at $geometry, not 480 × 396 at 76, 101"
shoot "$dir/own.png"
check_layout own 1
kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"
echo "PASS"
