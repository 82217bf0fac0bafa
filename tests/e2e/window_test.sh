#!/usr/bin/env bash
# The real program in a real X server: its window appears titled "Form1" with a client area of
# 480 × 396 pixels, and a click on 問題１ makes the question count appear in Text4.
#
#   tests/e2e/window_test.sh path/to/nupura
#
# Starts an Xvfb server of its own (scripts/with-xvfb) and ends it, and the program, at the end.
# Exits 77, which ctest counts as skipped, only where no X server can be started.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${NUPURA_XVFB:-}" ]; then
    exec "$here/../../scripts/with-xvfb" "$0" "$@"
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

# Text4 and Command1 in the client area, in pixels: left, top, width, height.
text4=(397 13 44 30)
command1=(336 176 49 33)

QT_QPA_PLATFORM=xcb "$nupura" >"$dir/nupura.log" 2>&1 &
pid=$!

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) ||
    fail "no window titled Form1 appeared"
title=$(xdotool getwindowname "$wid")
[ "$title" = "Form1" ] || fail "window title is '$title'"

info=$(xwininfo -id "$wid")
field() { sed -n "s/^ *$1: *\(-\{0,1\}[0-9]*\).*/\1/p" <<<"$info"; }
width=$(field Width)
height=$(field Height)
left=$(field "Absolute upper-left X")
top=$(field "Absolute upper-left Y")
[ "$width" = 480 ] && [ "$height" = 396 ] || fail "client area is ${width} × ${height}, not 480 × 396"
echo "window $wid: Form1, client area ${width} × ${height} at ${left}, ${top}"

# Text4's pixels on the screen.
grab_text4() {
    import -window root -crop "${text4[2]}x${text4[3]}+$((left + text4[0]))+$((top + text4[1]))" \
        +repage "$1"
}
centre_colour() {
    convert "$1" -format "%[pixel:p{$((text4[2] / 2)),$((text4[3] / 2))}]" info:
}
differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# Wait until the window is painted: Text4 empty, in the boxes' light yellow.
for _ in $(seq 100); do
    grab_text4 "$dir/before.png"
    colour=$(centre_colour "$dir/before.png")
    case "$colour" in
        "srgb(255,255,192)" | "#FFFFC0" | "#FFFFC000") break ;;
    esac
    sleep 0.1
done
case "$colour" in
    "srgb(255,255,192)" | "#FFFFC0" | "#FFFFC000") ;;
    *) fail "Text4 was never painted light yellow (centre pixel $colour)" ;;
esac

xdotool mousemove --window "$wid" $((command1[0] + command1[2] / 2)) \
    $((command1[1] + command1[3] / 2)) click 1

changed=0
for _ in $(seq 100); do
    grab_text4 "$dir/after.png"
    changed=$(differing_pixels "$dir/before.png" "$dir/after.png")
    changed=${changed%% *}
    [ "${changed%.*}" -gt 0 ] 2>/dev/null && break
    sleep 0.1
done
[ "${changed%.*}" -gt 0 ] 2>/dev/null || fail "a click on 問題１ changed no pixel of Text4"
echo "a click on 問題１ changed ${changed} pixels of Text4"
kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"
echo "PASS"
