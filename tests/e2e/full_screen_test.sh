#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `nupura --full-screen` under a window manager: the window it maps is full screen (the window
# manager's _NET_WM_STATE_FULLSCREEN) and covers the 1280 × 1024 screen, with the layout scaled
# by 1024 / 396 and centred across it; Esc gives the 480 × 396 window back, and F11 then makes it
# full screen again, pixel for pixel as it opened.
#
#   tests/e2e/full_screen_test.sh path/to/nupura
#
# Starts an Xvfb server (scripts/with-xvfb) and openbox of its own, and ends them, and the
# program, at the end. Exits 77, which ctest counts as skipped, only where no X server can be
# started or openbox is not installed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${NUPURA_XVFB:-}" ]; then
    NUPURA_XVFB_SCREEN=1280x1024x24 exec "$here/../../scripts/with-xvfb" "$0" "$@"
fi
if ! command -v openbox >/dev/null; then
    echo "SKIP: openbox is not installed (scripts/setup installs it)" >&2
    exit 77
fi

nupura=$1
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

# Under AddressSanitizer: libxkbcommon-x11 hands strndup a buffer that ends after its n bytes
# without a NUL, which strndup allows but strict_string_checks reports as an overflow.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0" \
    QT_QPA_PLATFORM=xcb "$nupura" --full-screen >"$dir/nupura.log" 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) ||
    fail "no window titled Form1 appeared"

field() { sed -n "s/^ *$1: *\(-\{0,1\}[0-9]*\).*/\1/p" <<<"$info"; }
measure() {
    info=$(xwininfo -id "$wid")
    geometry="$(field Width) × $(field Height) at $(field "Absolute upper-left X"),"
    geometry+=" $(field "Absolute upper-left Y")"
    if xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; then
        state=full
    else
        state=normal
    fi
}
# Waits until the window is in state $1 with the geometry $2.
wait_for() {
    for _ in $(seq 100); do
        measure
        [ "$state" = "$1" ] && [ "$geometry" = "$2" ] && return 0
        sleep 0.1
    done
    fail "the window is $state, $geometry; not $1, $2"
}
# Whether two images have no pixel that differs. ImageMagick 6 counts them in a whole number, 7
# may add the share in brackets or write a decimal: "0 (0)", "37.932 (0.02)".
differing=
same() {
    differing=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    awk -v n="${differing%% *}" 'BEGIN { exit !(n ~ /^[0-9.]+$/ && n + 0 == 0) }'
}
# The screen, into $1, once two shots 0.2 s apart agree: the window has finished painting.
shoot() {
    import -window root "$dir/previous.png"
    for _ in $(seq 50); do
        sleep 0.2
        import -window root "$1"
        same "$dir/previous.png" "$1" && return 0
        cp "$1" "$dir/previous.png"
    done
    fail "the screen kept changing"
}
pixel_colour() {
    convert "$1" -format "%[pixel:p{$2,$3}]" info:
}

wait_for full "1280 × 1024 at 0, 0"
echo "window $wid: full screen, $geometry"
shoot "$dir/opened.png"

# Scaled by 1024 / 396, the 480-pixel layout is 1241 pixels wide, 19 from either side: the
# window's pale green there, Text4 (397, 13, 44 × 30 at its own size) light yellow where it is
# scaled to, and the screen's left and right edges outside the layout pale green too.
declare -A want=(
    [1102, 72]="light yellow (Text4's middle)"
    [8, 512]="pale green (left of the layout)"
    [1271, 512]="pale green (right of the layout)"
)
for point in "${!want[@]}"; do
    colour=$(pixel_colour "$dir/opened.png" "${point%,*}" "${point#*, }")
    case "${want[$point]}:$colour" in
        light*:srgb\(255,255,192\) | light*:\#FFFFC0*) ;;
        pale*:srgb\(192,255,192\) | pale*:\#C0FFC0*) ;;
        *) fail "the pixel at $point is $colour, not ${want[$point]}" ;;
    esac
done

xdotool windowactivate --sync "$wid" 2>/dev/null || true
xdotool key Escape
for _ in $(seq 100); do
    measure
    [ "$state" = normal ] && [ "${geometry%% at *}" = "480 × 396" ] && break
    sleep 0.1
done
[ "$state" = normal ] && [ "${geometry%% at *}" = "480 × 396" ] ||
    fail "after Esc the window is $state, $geometry; not normal, 480 × 396"
echo "after Esc: $state, $geometry"

xdotool key F11
wait_for full "1280 × 1024 at 0, 0"
shoot "$dir/f11.png"
# Text1, 73 × 65 pixels at 16, 80 at the window's own size, has the focus and its text cursor
# blinks: it is left out, with a pixel around it.
for shot in opened f11; do
    convert "$dir/$shot.png" -fill black -draw "rectangle 58,204 251,377" "$dir/$shot-masked.png"
done
same "$dir/opened-masked.png" "$dir/f11-masked.png" ||
    fail "full screen after F11 differs from full screen at the start in $differing pixels"
echo "after F11: $state, $geometry, the same pixels as at the start"
kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"
echo "PASS"
