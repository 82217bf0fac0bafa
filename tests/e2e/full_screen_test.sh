#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `nupura --full-screen` under a window manager: the window is full screen from its first map
# (the window manager's frame is already 1280 × 1024 as it maps it, and the window has
# _NET_WM_STATE_FULLSCREEN), and covers the 1280 × 1024 screen, with the layout scaled by
# 1024 / 396 and centred across it; Esc gives the 480 × 396 window back where a normal start
# places it, and F11 then makes it full screen again, pixel for pixel as it opened. Maximised,
# then F11, then Esc, it comes back maximised; restored, it has its size and place again.
#
#   tests/e2e/full_screen_test.sh path/to/nupura path/to/screen_check
#
# Starts an Xvfb server (scripts/with-xvfb) and openbox of its own, and ends them, and the
# program, at the end. Skips (exits 77, which ctest counts as skipped; fails in CI) only where
# no X server can be started or openbox is not installed.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
NUPURA_XVFB_SCREEN=1280x1024x24 rerun_under_xvfb "$@"
need openbox

nupura=$1
screen_check=$2
dir=$(scratch_dir)
show_on_failure "openbox's output" "$dir/openbox.log"
show_on_failure "nupura's output" "$dir/nupura.log"

# openbox with its defaults, from a home of the test's own.
HOME=$dir XDG_CONFIG_HOME=$dir start_openbox "$dir/openbox.log" || fail "openbox did not start"

# What the window manager does with the root window's children: the frame it makes for the
# window, the frame's geometry and its map.
background xev -root -event substructure >"$dir/xev.log"
wait_until test -s "$dir/xev.log" || true
QT_QPA_PLATFORM=xcb background "$nupura" --full-screen >"$dir/nupura.log" 2>&1
pid=$!
wid=$(window_named Form1 "$pid") ||
    fail "no window titled Form1 appeared"

# The geometry the window's frame had when it was first mapped, from the events on the root
# window: the frame is the window the program's window was reparented into.
first_mapped_frame() {
    awk -v client="$(printf '0x%x' "$wid")" '
        /^[A-Za-z]+ event/ { event = $1 }
        event == "ReparentNotify" && $0 ~ "window " client "," {
            match($0, /parent 0x[0-9a-f]+/); frame = substr($0, RSTART + 7, RLENGTH - 7)
        }
        event == "ConfigureNotify" && frame != "" && $0 ~ "window " frame "," {
            match($0, /\(-?[0-9]+,-?[0-9]+\), width [0-9]+, height [0-9]+/)
            geometry = substr($0, RSTART, RLENGTH)
        }
        event == "MapNotify" && frame != "" && $0 ~ "window " frame "," { print geometry; exit }
    ' "$dir/xev.log"
}
wait_until test -n "$(first_mapped_frame)" || fail "the window's frame was not seen mapped"
[ "$(first_mapped_frame)" = "(0,0), width 1280, height 1024" ] ||
    fail "the window was first mapped in a frame at $(first_mapped_frame), not full screen"
echo "first mapped full screen: its frame $(first_mapped_frame)"

# Text1 has the focus and its text cursor blinks: Text1 at full screen, with a few pixels around
# it, is left out wherever two shots are compared ("left top width height").
declare -a text1 layout text4
control_rect text1 Text1 1280x1024
caret="$((text1[0] - 3)) $((text1[1] - 3)) $((text1[2] + 6)) $((text1[3] + 6))"
# The screen, into $1, once it has finished painting.
shoot() {
    settled_shot "$1" "$caret" || fail "the screen kept changing:" \
        "$(differing_pixels "$1.before.png" "$1.after.png") pixels differ between the last two shots"
}

full="1280 × 1024 at 0, 0"
wait_for_window_state "$wid" full "$full"
echo "window $wid: full screen, $full"
shoot "$dir/opened.png"

# Scaled by 1024 / 396, the 480-pixel layout is 1241 pixels wide, 19 from either side: the
# window's pale green there, Text4 light yellow in the middle of where it is scaled to, and the
# screen's left and right edges outside the layout pale green too.
control_rect layout Form1 1280x1024
control_centre text4 Text4 1280x1024
[ "${layout[0]}" -gt 1 ] || fail "the layout is not centred at 1280 × 1024: ${layout[*]}"
declare -A want=(
    ["${text4[0]}, ${text4[1]}"]="light yellow (Text4's middle)"
    ["$((layout[0] / 2)), 512"]="pale green (left of the layout)"
    ["$((1279 - layout[0] / 2)), 512"]="pale green (right of the layout)"
)
for point in "${!want[@]}"; do
    colour=$(image_pixel "$dir/opened.png" "${point%,*}" "${point#*, }")
    case "${want[$point]}:$colour" in
        light*:ffffc0 | pale*:c0ffc0) ;;
        *) fail "the pixel at $point is #$colour, not ${want[$point]}" ;;
    esac
done

# Where a normal start places the window (on this 1280 × 1024 screen, its own place).
read -r own_left own_top own_width own_height < <("$screen_check" window)
normal="$own_width × $own_height at $own_left, $own_top"
xdotool windowactivate --sync "$wid" 2>/dev/null || true
xdotool key Escape
wait_for_window_state "$wid" normal "$normal"
echo "after Esc: normal, $normal"

xdotool key F11
wait_for_window_state "$wid" full "$full"
shoot "$dir/f11.png"
for shot in opened f11; do
    blacked_out "$dir/$shot.png" "$dir/$shot-masked.png" "$caret"
done
images_same "$dir/opened-masked.png" "$dir/f11-masked.png" ||
    fail "full screen after F11 differs from full screen at the start in" \
        "$(differing_pixels "$dir/opened-masked.png" "$dir/f11-masked.png") pixels"
echo "after F11: full, $full, the same pixels as at the start"

# Normal again, maximised by a double click on the title bar as a user does under openbox, then
# F11 and Esc: maximised again, at the size it had; restored by a double click, its own size and
# place again.
xdotool key Escape
wait_for_window_state "$wid" normal "$normal"
xdotool mousemove $((own_left + own_width / 2)) $((own_top - 8)) click --repeat 2 --delay 100 1
state=
geometry=
maximised() {
    read -r state geometry < <(window_state "$wid") &&
        xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT &&
        [ "${geometry%% × *}" = 1280 ]
}
wait_until maximised || fail "the window was not maximised: $state, $geometry"
maximised_geometry=
wait_until -i 0.3 kept_window_geometry "$wid" maximised_geometry ||
    fail "the maximised window kept changing: $maximised_geometry"
echo "maximised: $maximised_geometry"
xdotool key F11
wait_for_window_state "$wid" full "$full"
xdotool key Escape
wait_until maximised || fail "after F11 and Esc the window is $state, $geometry; not maximised"
wait_for_window_state "$wid" normal "$maximised_geometry"
echo "maximised, F11, Esc: maximised again, $maximised_geometry"
xdotool mousemove 640 $((${maximised_geometry##*, } - 8)) click --repeat 2 --delay 100 1
wait_for_window_state "$wid" normal "$normal"
echo "restored: $normal"
kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"
echo "PASS"
