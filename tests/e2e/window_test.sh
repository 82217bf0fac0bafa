#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program in a real X server: its window appears titled "Form1", tied to its desktop
# entry and with an icon, with a client area of 480 × 396 pixels, and a click on 問題１ makes the
# question count appear in Text4. Then the window is resized to 960 × 792, and a click on 問題１
# where it stands at twice the size counts the next question in Text4, at twice the size too.
#
#   tests/e2e/window_test.sh path/to/nupura
#
# Starts an Xvfb server of its own (scripts/with-xvfb) and ends it, and the program, at the end.
# Exits 77, which ctest counts as skipped, only where no X server can be started.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${NUPURA_XVFB:-}" ]; then
    NUPURA_XVFB_SCREEN=1280x1024x24 exec "$here/../../scripts/with-xvfb" "$0" "$@"
fi

nupura=$1
dir=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$dir/nupura.log" ]; then
        echo "--- nupura's output:" >&2
        cat "$dir/nupura.log" >&2
    fi
    exit 1
}

# Text4 and Command1 in the client area, in pixels: left, top, width, height; at the window's
# own size, and in a client area of 960 × 792, where the layout is drawn at twice its size.
text4=(397 13 44 30)
command1=(336 176 49 33)
text4_2x=(794 26 88 60)
command1_2x=(672 352 98 66)

# Under AddressSanitizer: libxkbcommon-x11 hands strndup a buffer that ends after its n bytes
# without a NUL, which strndup allows but strict_string_checks reports as an overflow. Only the
# check of strndup's reads is turned off, and only for this run of the program.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0" \
    QT_QPA_PLATFORM=xcb "$nupura" >"$dir/nupura.log" 2>&1 &
pid=$!

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) ||
    fail "no window titled Form1 appeared"
title=$(xdotool getwindowname "$wid")
[ "$title" = "Form1" ] || fail "window title is '$title'"
# Tied to its desktop entry in data/ as GNOME and KDE tie an X11 window: a part of its WM_CLASS
# is the entry's StartupWMClass or the entry's name. And it has an icon, soon after its first frame.
entry=$(ls "$here"/../../data/*.desktop)
wm_class=$(xprop -id "$wid" WM_CLASS)
tied=
for id in "$(basename "$entry" .desktop)" $(sed -n 's/^StartupWMClass=//p' "$entry"); do
    if [[ $wm_class == *\"$id\"* ]]; then tied=$id; fi
done
[ -n "$tied" ] || fail "$wm_class names neither $(basename "$entry") nor its StartupWMClass"
for _ in $(seq 50); do
    icons=$(xprop -id "$wid" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ') || true
    [ -n "$icons" ] && break
    sleep 0.1
done
[ -n "$icons" ] || fail "the window has no _NET_WM_ICON"
echo "$wm_class, tied to $(basename "$entry") by '$tied'; _NET_WM_ICON: $icons"

field() { sed -n "s/^ *$1: *\(-\{0,1\}[0-9]*\).*/\1/p" <<<"$info"; }
measure() {
    info=$(xwininfo -id "$wid")
    width=$(field Width)
    height=$(field Height)
    left=$(field "Absolute upper-left X")
    top=$(field "Absolute upper-left Y")
}
measure
[ "$width" = 480 ] && [ "$height" = 396 ] || fail "client area is ${width} × ${height}, not 480 × 396"
echo "window $wid: Form1, client area ${width} × ${height} at ${left}, ${top}"

# Text4's pixels on the screen, where the array named by $1 places it; into the file $2.
grab_text4() {
    local -n box=$1
    import -window root -crop "${box[2]}x${box[3]}+$((left + box[0]))+$((top + box[1]))" \
        +repage "$2"
}
# The colour of the pixel at x, y of an image.
pixel_colour() {
    convert "$1" -format "%[pixel:p{$2,$3}]" info:
}
is_light_yellow() {
    case "$1" in
        "srgb(255,255,192)" | "#FFFFC0" | "#FFFFC000") return 0 ;;
    esac
    return 1
}
differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# Waits until Text4, placed by the array named by $1, shows its light yellow at the point $2, $3
# of it, and keeps Text4's pixels then in $dir/before.png.
wait_for_text4() {
    local colour=
    for _ in $(seq 100); do
        grab_text4 "$1" "$dir/before.png"
        colour=$(pixel_colour "$dir/before.png" "$2" "$3")
        is_light_yellow "$colour" && return 0
        sleep 0.1
    done
    fail "Text4 was never painted light yellow at $2, $3 of it (pixel $colour)"
}

# Clicks 問題１, placed by the array named by $1, and waits until Text4, placed by the array
# named by $2, changes.
click_question() {
    local -n button=$1
    xdotool mousemove --window "$wid" $((button[0] + button[2] / 2)) \
        $((button[1] + button[3] / 2)) click 1
    changed=0
    for _ in $(seq 100); do
        grab_text4 "$2" "$dir/after.png"
        changed=$(differing_pixels "$dir/before.png" "$dir/after.png")
        changed=${changed%% *}
        [ "${changed%.*}" -gt 0 ] 2>/dev/null && return 0
        sleep 0.1
    done
    fail "a click on 問題１ at ${button[*]} changed no pixel of Text4"
}

# Wait until the window is painted: Text4 empty, in the boxes' light yellow.
wait_for_text4 text4 $((text4[2] / 2)) $((text4[3] / 2))
click_question command1 text4
echo "a click on 問題１ changed ${changed} pixels of Text4"

# The window grows to 960 × 792: Text4 at twice its size, its corner where the window at its own
# size had none of its client area, and 問題１ clicked at its place at that size.
xdotool windowsize "$wid" 960 792
for _ in $(seq 100); do
    measure
    [ "$width" = 960 ] && [ "$height" = 792 ] && break
    sleep 0.1
done
[ "$width" = 960 ] && [ "$height" = 792 ] || fail "client area is ${width} × ${height} after resizing"
wait_for_text4 text4_2x 4 4
click_question command1_2x text4_2x
echo "at 960 × 792, a click on 問題１ changed ${changed} pixels of Text4"
kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"
echo "PASS"
