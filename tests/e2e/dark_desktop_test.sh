#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program on a desktop with a dark colour scheme: qt6ct as the platform theme with its
# "darker" scheme. First a bare probe window shows that the scheme reaches Qt programs here: it is
# filled with the scheme's dark window colour. Then, with a digit typed into Text2, the screen
# shows the title, a column header, the plus sign, a grid line and the digit with a WCAG contrast
# of at least 4.5 against their own backgrounds.
#
#   tests/e2e/dark_desktop_test.sh path/to/nupura path/to/palette_probe
#
# Starts an Xvfb server of its own (scripts/with-xvfb) and ends it, and the programs, at the end.
# Exits 77, which ctest counts as skipped, only where no X server can be started.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${NUPURA_XVFB:-}" ]; then
    exec "$here/../../scripts/with-xvfb" "$0" "$@"
fi

nupura=$1
probe=$2
scheme=/usr/share/qt6ct/colors/darker.conf
dir=$(mktemp -d)
pid=
stop() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        pid=
    fi
}
cleanup() {
    stop
    rm -rf "$dir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$dir/program.log" ]; then
        echo "--- the program's output:" >&2
        cat "$dir/program.log" >&2
    fi
    exit 1
}

[ -r "$scheme" ] || fail "no $scheme: scripts/setup installs qt6ct"

# A desktop of the test's own: qt6ct reads its settings from XDG_CONFIG_HOME.
export XDG_CONFIG_HOME=$dir/config
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<EOF
[Appearance]
color_scheme_path=$scheme
custom_palette=true
style=Fusion
EOF
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=qt6ct
unset QT_STYLE_OVERRIDE
# Under AddressSanitizer: libxkbcommon-x11 hands strndup a buffer that ends after its n bytes
# without a NUL, which strndup allows but strict_string_checks reports as an overflow.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"

# Starts a program and prints its window's id and its client area's place on the screen.
left=0
top=0
wid=
start() {
    "$1" >"$dir/program.log" 2>&1 &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^$2\$" | head -n 1) ||
        fail "no window titled $2 appeared"
    local info
    info=$(xwininfo -id "$wid")
    left=$(sed -n 's/^ *Absolute upper-left X: *\(-\{0,1\}[0-9]*\).*/\1/p' <<<"$info")
    top=$(sed -n 's/^ *Absolute upper-left Y: *\(-\{0,1\}[0-9]*\).*/\1/p' <<<"$info")
}

# A region of the window on the screen, "left top width height" in its client area, as a file.
shot() {
    local region=($2)
    import -window root \
        -crop "${region[2]}x${region[3]}+$((left + region[0]))+$((top + region[1]))" +repage "$1"
}

# The colour of one pixel of the window, "x y" in its client area, as rrggbb.
pixel() {
    shot "$dir/pixel.png" "$1 1 1"
    convert "$dir/pixel.png" -depth 8 -format '%[hex:p{0,0}]' info: | tr 'A-F' 'a-f' | cut -c1-6
}

# The best WCAG contrast of an image's pixels against a background colour "r g b".
best_contrast() {
    convert "$1" -depth 8 txt:- | awk -v bg="$2" '
        function linear(c) { c /= 255; return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
        function luminance(r, g, b) { return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b) }
        BEGIN { split(bg, c, " "); lb = luminance(c[1], c[2], c[3]); best = 1 }
        /^[0-9]/ {
            s = $0; sub(/^[^(]*\(/, "", s); sub(/\).*/, "", s); split(s, p, ",")
            l = luminance(p[1], p[2], p[3])
            ratio = l > lb ? (l + 0.05) / (lb + 0.05) : (lb + 0.05) / (l + 0.05)
            if (ratio > best) best = ratio
        }
        END { printf "%.2f\n", best }'
}

# 1. The scheme reaches Qt programs: the probe is filled with the scheme's window colour, the
#    eleventh of its active colours.
dark=$(sed -n 's/^active_colors=//p' "$scheme" | cut -d, -f11 | tr -d ' #' | tail -c 7)
start "$probe" palette-probe
colour=
for _ in $(seq 100); do
    colour=$(pixel "60 40")
    [ "$colour" = "$dark" ] && break
    sleep 0.1
done
[ "$colour" = "$dark" ] ||
    fail "the probe window is #$colour, not the darker scheme's window colour #$dark"
echo "the darker scheme reaches Qt programs: a bare window is #$colour"
stop

# 2. The real program under that scheme. Places in its client area, in pixels.
text2="184 80 73 65"
command1="336 176 49 33"
start "$nupura" Form1
colour=
for _ in $(seq 100); do
    colour=$(pixel "220 112")
    [ "$colour" = ffffc0 ] && break
    sleep 0.1
done
[ "$colour" = ffffc0 ] || fail "Text2 was never painted light yellow (its middle is #$colour)"
shot "$dir/text2_empty.png" "$text2"
shot "$dir/command1_before.png" "$command1"

# A digit typed into Text2, then Tab to the question button: once the button shows the focus,
# Text2 is painted with its digit and without the text cursor, which would count as dark pixels.
xdotool mousemove --window "$wid" 220 112 click 1
xdotool type 7
xdotool key Tab
# ImageMagick 6 counts the differing pixels in a whole number, 7 in a decimal one: "37.932 (0.02)".
differs() {
    local n
    n=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    awk -v n="${n%% *}" 'BEGIN { exit !(n + 0 > 0) }'
}
for _ in $(seq 100); do
    shot "$dir/command1_after.png" "$command1"
    differs "$dir/command1_before.png" "$dir/command1_after.png" && break
    sleep 0.1
done
differs "$dir/command1_before.png" "$dir/command1_after.png" ||
    fail "Tab after typing into Text2 never moved the focus to 問題１"
shot "$dir/text2.png" "$text2"
differs "$dir/text2_empty.png" "$dir/text2.png" || fail "the digit typed into Text2 does not show"

# What is measured, left top width height, and the background it stands on.
light_yellow="255 255 192"
pale_green="192 255 192"
checks=(
    "title (Label12)|16 16 129 25|$light_yellow"
    "column header 一の段 (Label1)|48 312 17 41|$light_yellow"
    "plus sign (Line2)|109 111 52 3|$pale_green"
    "grid line (Line12)|72 288 1 89|$light_yellow"
    "typed digit in Text2|187 83 67 59|$light_yellow"
)
faint=0
for check in "${checks[@]}"; do
    IFS='|' read -r what region background <<<"$check"
    shot "$dir/region.png" "$region"
    ratio=$(best_contrast "$dir/region.png" "$background")
    if awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }'; then
        echo "$what: best contrast $ratio"
    else
        echo "FAIL: $what: best contrast $ratio, below 4.5" >&2
        faint=1
    fi
done
[ "$faint" = 0 ] || fail "text or lines do not read clearly under the darker scheme"
kill -0 "$pid" 2>/dev/null || fail "nupura ended by itself"
echo "PASS"
