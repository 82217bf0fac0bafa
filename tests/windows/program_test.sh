#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real nupura.exe under Wine, in an X server of its own: its window appears titled Form1
# with a client area of 480 × 396; its client area matches reference images of its own at
# start-up, after a click on 練習 三の段 (Option17), on the top right corner pixel of its
# rectangle, clear of its round mark, and on 問題１ (Command1), and after 答え (Command3); and it
# ends with status 0 when its window is closed, its Wine server with it.
#
#   tests/windows/program_test.sh path/to/nupura.exe path/to/screen_check.exe DLL_DIR...
#
# The images are in NUPURA_WINDOWS_REFERENCE, else in tests/windows/reference/ (Qt 6.4's; the
# windows preset names the folder for its Qt). NUPURA_WRITE_REFERENCE=1 writes them anew there
# instead of comparing; do that only for a change that is meant to change what the window shows.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib/e2e.sh"
. "$here/../../scripts/lib/wine.sh"
NUPURA_XVFB_SCREEN=1280x1024x24 rerun_under_xvfb "$@"

nupura=$1
screen_check_exe=$2
shift 2
wine_prefix
wine_environment "$@"
dir=$(scratch_dir)
show_on_failure "nupura's output" "$dir/nupura.log"
reference=${NUPURA_WINDOWS_REFERENCE:-$here/reference}

# Where the window places a control, from the program's own table (scripts/lib/e2e.sh's control_rect).
# (A Windows program ends its lines with CR LF.)
screen_check() { wine "$screen_check_exe" "$@" | tr -d '\r'; }
screen_check=screen_check
control_rect option17 Option17 480x396
option17=($((option17[0] + option17[2] - 1)) "${option17[1]}")
control_centre command1 Command1 480x396
control_centre command3 Command3 480x396

# Windows' setting for a text cursor that does not blink. Wine 8 blinks it all the same (its
# GetCaretBlinkTime is 500 ms whatever the setting): the shots leave the cursor out and wait for
# it on its own (shot, below).
wine reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /t REG_SZ /d -1 /f >/dev/null
background wine "$nupura" >"$dir/nupura.log" 2>&1
pid=$!
wid=$(window_named Form1 "$pid") || fail "no window titled Form1 appeared"
read -r width height left top < <(client_geometry "$wid") || fail "window $wid is gone"
[ "$width × $height" = "480 × 396" ] || fail "client area is ${width} × ${height}, not 480 × 396"
echo "window $wid: Form1, client area ${width} × ${height} at ${left}, ${top}"
xdotool windowfocus --sync "$wid"

# keep_shot FILE NAME: a shot of a failure kept for a look, as NUPURA_FAILED_SHOTS (else /tmp)
# /nupura-windows-NAME.png.
keep_shot() {
    cp "$1" "${NUPURA_FAILED_SHOTS:-/tmp}/nupura-windows-$2.png" 2>/dev/null || true
}
# The focused box's text cursor stands in the middle of the empty box: a band down its middle,
# inside the box's frame and the focus frame drawn round it, "left top width height" in the
# client area. Only the cursor is ever drawn there in an empty box.
control_rect text1 Text1 480x396
caret_band=($((text1[0] + text1[2] / 2 - 3)) $((text1[1] + 5)) 7 $((text1[3] - 10)))
# on_screen LEFT TOP WIDTH HEIGHT: that rectangle of the client area on the screen.
on_screen() { echo "$(($1 + left)) $(($2 + top)) $3 $4"; }

# settled_window FILE [RECTANGLE]: the client area, once the screen has settled, into FILE;
# RECTANGLE ("left top width height" in the client area), where the text cursor blinks, left out
# of the settling.
settled_window() {
    local -a leave_out=() rectangle
    if [ $# -ge 2 ]; then
        read -ra rectangle <<<"$2"
        leave_out=("$(on_screen "${rectangle[@]}")")
    fi
    if ! settled_shot "$dir/screen.png" "${leave_out[@]}"; then
        # The last two shots, to see what kept changing.
        keep_shot "$dir/screen.png.before.png" unsettled-1
        keep_shot "$dir/screen.png.after.png" unsettled-2
        fail "the screen still changed after 10 s ($(differing_pixels "$dir/screen.png.before.png" \
            "$dir/screen.png.after.png") pixels)"
    fi
    convert "$dir/screen.png" -crop "480x396+$left+$top" +repage "$1"
}
# caret_shown: whether the text cursor shows in the band on the screen now: a dark line down at
# least half of it. Each shot of the band alone takes a fraction of the half second the cursor
# stays shown while it blinks.
caret_shown() {
    local dark
    import -window root -crop "${caret_band[2]}x${caret_band[3]}+$((left + caret_band[0]))+$((top + caret_band[1]))" \
        +repage "$dir/band.png"
    dark=$(convert "$dir/band.png" -colorspace gray -threshold 50% -negate \
        -format '%[fx:round(mean*w*h)]' info:)
    [ "$dark" -ge $((caret_band[3] / 2)) ]
}
# shot NAME [caret]: the client area against reference/NAME.png (or written there), once it has
# settled and looks as the reference does, as the window may still be taking the keyboard focus
# and a style still fading a mark in. With "caret", Text1 has the focus and its text cursor
# blinks: the cursor's band is left out of the comparison, and the cursor must be seen there.
shot() {
    local -a band=()
    [ "${2:-}" != caret ] || band=("${caret_band[*]}")
    if [ -n "${NUPURA_WRITE_REFERENCE:-}" ]; then
        sleep 2
        mkdir -p "$reference"
        settled_window "$reference/$1.png" "${band[@]}"
        echo "wrote $reference/$1.png"
        return
    fi
    [ -f "$reference/$1.png" ] || fail "no reference image $reference/$1.png"
    blacked_out "$reference/$1.png" "$dir/$1.reference.png" "${band[@]}"
    as_reference() {
        settled_window "$dir/$1.png" "${band[@]}"
        blacked_out "$dir/$1.png" "$dir/$1.masked.png" "${band[@]}"
        images_same "$dir/$1.reference.png" "$dir/$1.masked.png"
    }
    if ! wait_until -n 20 -i 0.3 as_reference "$1"; then
        keep_shot "$dir/$1.png" "$1"
        fail "$1: $(differing_pixels "$reference/$1.png" "$dir/$1.png" || echo ?) pixels differ" \
            "from $reference/$1.png"
    fi
    if [ ${#band[@]} -gt 0 ]; then
        wait_until -n 50 caret_shown || fail "$1: Text1 never showed its text cursor in 5 s"
        echo "$1: as the reference image, the text cursor shown in Text1"
    else
        echo "$1: as the reference image"
    fi
}
click() {
    local -n at=$1
    xdotool mousemove --window "$wid" "${at[@]}" click 1
    xdotool mousemove 0 0
}

shot program_start_up caret
click option17
click command1
shot program_practice_question
click command3
shot program_practice_answer

# Alt+F4 asks Windows to close the window, as a user would.
xdotool windowfocus --sync "$wid" key alt+F4
status=0
wait_until -n 100 -p "$pid" false || true
if kill -0 "$pid" 2>/dev/null; then
    fail "nupura.exe still runs 10 s after its window was closed"
fi
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "nupura.exe ended with status $status"
wine_server_ends nupura.exe || fail "Wine's server outlived nupura.exe"
echo "PASS"
