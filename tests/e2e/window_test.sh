#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program in a real X server: its window appears titled "Form1", tied to its desktop
# entry and with its own icon at each of its sizes, with a client area of 480 × 396 pixels, and a
# click on 問題１ makes the question count appear in Text4. Then the window is resized to
# 960 × 792, and a click on 問題１ where it stands at twice the size counts the next question in
# Text4, at twice the size too.
# Last, with an icon theme that has an icon of the program's name, the window still shows its own:
# the theme is never asked.
#
#   tests/e2e/window_test.sh path/to/nupura path/to/screen_check
#
# Starts an Xvfb server of its own (scripts/with-xvfb) and ends it, and the program, at the end.
# Skips (exits 77, which ctest counts as skipped; fails in CI) only where no X server can be
# started.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
NUPURA_XVFB_SCREEN=1280x1024x24 rerun_under_xvfb "$@"

nupura=$1
screen_check=$2
dir=$(scratch_dir)
show_on_failure "nupura's output" "$dir/nupura.log"

# Text4 and Command1 in the client area, in pixels: left, top, width, height; at the window's
# own size, and in a client area of 960 × 792, where the layout is drawn at twice its size.
declare -a text4
control_rect text4 Text4 480x396
control_rect command1 Command1 480x396
control_rect text4_2x Text4 960x792
control_rect command1_2x Command1 960x792

# No icon theme here has the program's icon, whatever is installed: the window takes its own copy.
mkdir -p "$dir/no-icons"
XDG_DATA_DIRS=$dir/no-icons XDG_DATA_HOME=$dir/no-icons QT_QPA_PLATFORM=xcb \
    background "$nupura" >"$dir/nupura.log" 2>&1
pid=$!

wid=$(window_named Form1 "$pid") ||
    fail "no window titled Form1 appeared"
title=$(xdotool getwindowname "$wid")
[ "$title" = "Form1" ] || fail "window title is '$title'"
# Tied to its desktop entry in data/ as GNOME and KDE tie an X11 window: a part of its WM_CLASS
# is the entry's StartupWMClass or the entry's name. And it has an icon soon after its first frame:
# the program's own copy, at each of the sizes it carries, up to the 64 px a dock shows.
entry=$(ls "$(dirname "$0")"/../../data/*.desktop)
wm_class=$(xprop -id "$wid" WM_CLASS)
tied=
for id in "$(basename "$entry" .desktop)" $(sed -n 's/^StartupWMClass=//p' "$entry"); do
    if [[ $wm_class == *\"$id\"* ]]; then tied=$id; fi
done
[ -n "$tied" ] || fail "$wm_class names neither $(basename "$entry") nor its StartupWMClass"
icons() { xprop -id "$wid" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' '; }
wait_until -n 50 icons >/dev/null || fail "the window has no _NET_WM_ICON"
own_icon() { [ "$(icons)" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) " ]; }
wait_until -n 50 own_icon ||
    fail "the window's own icon is not at 16, 32, 48 and 64 px: _NET_WM_ICON: $(icons)"
icons=$(icons)
echo "$wm_class, tied to $(basename "$entry") by '$tied'; _NET_WM_ICON: $icons"

read -r width height left top < <(client_geometry "$wid") || fail "window $wid is gone"
[ "$width × $height" = "480 × 396" ] || fail "client area is ${width} × ${height}, not 480 × 396"
echo "window $wid: Form1, client area ${width} × ${height} at ${left}, ${top}"

# Text4's pixels on the screen, where the array named by $1 places it; into the file $2.
grab_text4() {
    local -n box=$1
    import -window root -crop "${box[2]}x${box[3]}+$((left + box[0]))+$((top + box[1]))" \
        +repage "$2"
}

# Waits until Text4, placed by the array named by $1, shows its light yellow at the point $2, $3
# of it, and keeps Text4's pixels then in $dir/before.png.
colour=
text4_light_yellow() {
    grab_text4 "$1" "$dir/before.png"
    colour=$(image_pixel "$dir/before.png" "$2" "$3")
    [ "$colour" = ffffc0 ]
}
wait_for_text4() {
    wait_until text4_light_yellow "$@" ||
        fail "Text4 was never painted light yellow at $2, $3 of it (pixel #$colour)"
}

# Clicks 問題１, placed by the array named by $1, and waits until Text4, placed by the array
# named by $2, changes.
click_question() {
    local -n button=$1
    xdotool mousemove --window "$wid" $((button[0] + button[2] / 2)) \
        $((button[1] + button[3] / 2)) click 1
    text4_changed() {
        grab_text4 "$1" "$dir/after.png"
        images_differ "$dir/before.png" "$dir/after.png"
    }
    wait_until text4_changed "$2" || fail "a click on 問題１ at ${button[*]} changed no pixel of Text4"
    changed=$(differing_pixels "$dir/before.png" "$dir/after.png")
}

# Wait until the window is painted: Text4 empty, in the boxes' light yellow.
wait_for_text4 text4 $((text4[2] / 2)) $((text4[3] / 2))
click_question command1 text4
echo "a click on 問題１ changed ${changed} pixels of Text4"

# The window grows to 960 × 792: Text4 at twice its size, its corner where the window at its own
# size had none of its client area, and 問題１ clicked at its place at that size.
xdotool windowsize "$wid" 960 792
grown() {
    read -r width height left top < <(client_geometry "$wid") &&
        [ "$width" = 960 ] && [ "$height" = 792 ]
}
wait_until grown || fail "client area is ${width} × ${height} after resizing"
wait_for_text4 text4_2x 4 4
click_question command1_2x text4_2x
echo "at 960 × 792, a click on 問題１ changed ${changed} pixels of Text4"
kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"

# Where the desktop's icon theme has an icon of the program's name, as it has once the program is
# installed, the window's icon is still its own copy, the same picture: reading the theme's index
# would cost more than the rest of the start-up after the first frame. The theme's icon here is a
# 128 × 128 one, a size the program's own copy does not have.
stop "$pid"
theme=$dir/data/icons/hicolor
mkdir -p "$theme/128x128/apps"
printf '[Icon Theme]\nName=Hicolor\nDirectories=128x128/apps\n\n[128x128/apps]\nSize=128\n' \
    >"$theme/index.theme"
convert -size 128x128 xc:'#2f8f5f' "$theme/128x128/apps/$(basename "$entry" .desktop).png"
XDG_DATA_DIRS=$dir/data QT_QPA_PLATFORM=xcb background "$nupura" >"$dir/nupura.log" 2>&1
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) ||
    fail "no window titled Form1 appeared with an icon theme"
wait_until -n 50 own_icon ||
    fail "with an icon theme, the window's icon is not its own copy: _NET_WM_ICON: $(icons)"
echo "with an icon theme that has the program's icon: _NET_WM_ICON: $(icons)"
echo "PASS"
